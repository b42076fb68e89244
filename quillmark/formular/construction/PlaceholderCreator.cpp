/*
 * Wraps a shared PlaceholderBuilder. Each createPlaceholders call runs the builder's full build,
 * emits finished through the builder, and returns the catalogue it produced.
 */
#include "formular/construction/PlaceholderCreator.h"

namespace Report::Formular::Construction {

struct PlaceholderCreator::Private
{
    std::shared_ptr<PlaceholderBuilder> builder;
};

PlaceholderCreator::PlaceholderCreator(std::shared_ptr<PlaceholderBuilder> builder, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->builder = std::move(builder);
}

PlaceholderCreator::~PlaceholderCreator() = default;

PlaceholderCatalogue PlaceholderCreator::createPlaceholders()
{
    // A missing builder or a failed build gives an empty catalogue, and finished is not emitted.
    if (!d->builder || !d->builder->build())
        return {};
    emit d->builder->finished();
    return d->builder->catalogue();
}

std::shared_ptr<PlaceholderBuilder> PlaceholderCreator::builder() const
{
    return d->builder;
}

} // namespace Report::Formular::Construction
