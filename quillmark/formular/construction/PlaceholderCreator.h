#pragma once

#include "formular/construction/PlaceholderBuilder.h"

#include <QObject>

#include <memory>

namespace Report::Formular::Construction {

// Hands out the placeholder catalogue, built anew on every request.
class PlaceholderCreator : public QObject
{
    Q_OBJECT

public:
    PlaceholderCreator(std::shared_ptr<PlaceholderBuilder> builder, QObject *parent = nullptr);
    ~PlaceholderCreator() override;

    // Builds the catalogue, emits the builder's finished() and returns a copy.
    PlaceholderCatalogue createPlaceholders();

    std::shared_ptr<PlaceholderBuilder> builder() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Construction
