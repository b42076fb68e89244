/*
 * Backs the QML Workflow type. Its steps property is a QQmlListProperty whose four callbacks cast
 * the list's object back to Workflow and forward to appendStep, StepCount, step and clearSteps, so
 * QML declarations and C++ calls share one vector of guarded step pointers. The same name and
 * count also answer the IWorkflow interface through Name and StepCount.
 */
#include "QZV/Workflow.h"

#include "PropertyChange.h"
#include <QPointer>
#include <QVector>

namespace QZV {
namespace Workflow {

struct Workflow::Private
{
    QString name;
    // QML owns the steps it declares; a guarded pointer keeps a step that was
    // destroyed elsewhere from leaving a dangling entry.
    QVector<QPointer<Step>> steps;
};

namespace {

void appendStepTo(QQmlListProperty<Step> *list, Step *step)
{
    static_cast<Workflow *>(list->object)->appendStep(step);
}

int stepCountOf(QQmlListProperty<Step> *list)
{
    return static_cast<Workflow *>(list->object)->StepCount();
}

Step *stepAt(QQmlListProperty<Step> *list, int index)
{
    return static_cast<Workflow *>(list->object)->step(index);
}

void clearStepsOf(QQmlListProperty<Step> *list)
{
    static_cast<Workflow *>(list->object)->clearSteps();
}

} // namespace

Workflow::Workflow(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

Workflow::~Workflow() = default;

QString Workflow::name() const
{
    return d->name;
}

void Workflow::setName(const QString &name)
{
    Utils::assignAndNotify(this, &Workflow::nameChanged, d->name, name);
}

QQmlListProperty<Step> Workflow::steps()
{
    // The data pointer stays null because each callback reaches the vector through list->object
    // instead.
    return QQmlListProperty<Step>(this, nullptr, &appendStepTo, &stepCountOf, &stepAt, &clearStepsOf);
}

Step *Workflow::step(int index) const
{
    if (index < 0 || index >= d->steps.size())
        return nullptr;
    // A step destroyed elsewhere still counts here but comes back as null, since its QPointer has
    // been cleared.
    return d->steps.at(index).data();
}

void Workflow::appendStep(Step *step)
{
    // Null steps are dropped, so every entry was non-null when appended.
    if (!step)
        return;
    d->steps.append(step);
    emit stepsChanged();
}

void Workflow::clearSteps()
{
    // Clearing an already empty list emits nothing.
    if (d->steps.isEmpty())
        return;
    d->steps.clear();
    emit stepsChanged();
}

QString Workflow::Name() const
{
    return d->name;
}

int Workflow::StepCount() const
{
    return d->steps.size();
}

} // namespace Workflow
} // namespace QZV
