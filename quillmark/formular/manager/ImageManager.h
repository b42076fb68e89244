#pragma once

#include <QObject>

#include <memory>

namespace Report::Formular::Manager {

// Reserved for the image tools of the editor; holds nothing yet.
class ImageManager : public QObject
{
    Q_OBJECT

public:
    static ImageManager *getInstance(QObject *parent = nullptr);
    ~ImageManager() override;

private:
    explicit ImageManager(QObject *parent = nullptr);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager
