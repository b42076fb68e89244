/*
 * Stores a band's height and auto-height flag.
 */
#include "decorator/entities/HeightAttribute.h"

#include "decorator/entities/FuzzyCompare.h"

namespace Report::Decorator::Entities {

struct HeightAttribute::Private
{
    bool autoHeight = false;
    double height = 0.0;
};

HeightAttribute::HeightAttribute(QQuickItem *parent)
    : Node(parent)
    , d(std::make_unique<Private>())
{
}

HeightAttribute::HeightAttribute(const HeightAttribute &other)
    : Node(other)
    , Interfaces::IHeightAttribute()
    , d(std::make_unique<Private>(*other.d))
{
}

HeightAttribute::HeightAttribute(HeightAttribute &&other) noexcept
    : Node(std::move(other))
    , d(std::move(other.d))
{
}

HeightAttribute::~HeightAttribute() = default;

bool HeightAttribute::autoHeight() const
{
    return d->autoHeight;
}

void HeightAttribute::setAutoHeight(bool autoHeight)
{
    // Unlike setHeight, it does not call changeControlState.
    d->autoHeight = autoHeight;
}

double HeightAttribute::height() const
{
    return d->height;
}

void HeightAttribute::setHeight(double height)
{
    // A change within Qt's fuzzy tolerance is ignored, so only a real change reaches
    // changeControlState. For example, going from 10.0 to 10.0000000000001 differs by 1e-13; times
    // 1e12 that gives 0.1, which is at most 10, so nothing happens.
    if (fuzzyEqual(d->height, height))
        return;
    d->height = height;
    changeControlState();
}

} // namespace Report::Decorator::Entities
