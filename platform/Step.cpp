/*
 * Keeps one workflow step's name, page URL, access flag and step number in a private struct and
 * exposes each as a QML property. Every setter hands Utils::assignAndNotify the field, the new
 * value and that property's change signal.
 */
#include "QZV/Step.h"

#include "PropertyChange.h"

namespace QZV {
namespace Workflow {

struct Step::Private
{
    QString name;
    QUrl page;
    // A new step is reachable until QML or code sets accessable to false.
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
    Utils::assignAndNotify(this, &Step::nameChanged, d->name, name);
}

QUrl Step::page() const
{
    return d->page;
}

void Step::setPage(const QUrl &page)
{
    Utils::assignAndNotify(this, &Step::pageChanged, d->page, page);
}

bool Step::accessable() const
{
    return d->accessable;
}

void Step::setAccessable(bool accessable)
{
    Utils::assignAndNotify(this, &Step::accessableChanged, d->accessable, accessable);
}

int Step::stepNumber() const
{
    return d->stepNumber;
}

void Step::setStepNumber(int stepNumber)
{
    Utils::assignAndNotify(this, &Step::stepNumberChanged, d->stepNumber, stepNumber);
}

} // namespace Workflow
} // namespace QZV
