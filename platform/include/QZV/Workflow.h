#pragma once

#include <QObject>
#include <QQmlListProperty>
#include <QString>

#include <memory>

#include "IWorkflow.h"
#include "Step.h"

namespace QZV {
namespace Workflow {

// A device's workflow: a named, ordered list of steps. QML declares it as
// `Workflow { name: ...; Step { ... } ... }` (module com.norvane.workflow 1.0);
// the steps keep their declaration order.
class Workflow : public QObject, public Interfaces::IWorkflow
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QQmlListProperty<QZV::Workflow::Step> steps READ steps NOTIFY stepsChanged)
    Q_PROPERTY(int count READ StepCount NOTIFY stepsChanged)
    Q_CLASSINFO("DefaultProperty", "steps")

public:
    explicit Workflow(QObject *parent = nullptr);
    ~Workflow() override;

    QString name() const;
    void setName(const QString &name);

    QQmlListProperty<Step> steps();
    Q_INVOKABLE QZV::Workflow::Step *step(int index) const;

    void appendStep(Step *step);
    void clearSteps();

    QString Name() const override;
    int StepCount() const override;

signals:
    void nameChanged();
    void stepsChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Workflow
} // namespace QZV
