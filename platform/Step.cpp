#include "QZV/Step.h"

namespace QZV {
namespace Workflow {

struct Step::Private
{
    QString name;
    QUrl page;
    bool accessable = true;
    int stepNumber = 0;
};

Step::Step(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

Step::~Step() = default;

QString Step::name() const
{
    return d->name;
}

void Step::setName(const QString &name)
{
    if (d->name == name)
        return;
    d->name = name;
    emit nameChanged();
}

QUrl Step::page() const
{
    return d->page;
}

void Step::setPage(const QUrl &page)
{
    if (d->page == page)
        return;
    d->page = page;
    emit pageChanged();
}

bool Step::accessable() const
{
    return d->accessable;
}

void Step::setAccessable(bool accessable)
{
    if (d->accessable == accessable)
        return;
    d->accessable = accessable;
    emit accessableChanged();
}

int Step::stepNumber() const
{
    return d->stepNumber;
}

void Step::setStepNumber(int stepNumber)
{
    if (d->stepNumber == stepNumber)
        return;
    d->stepNumber = stepNumber;
    emit stepNumberChanged();
}

} // namespace Workflow
} // namespace QZV
