#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Sparkel::ViewModels {

// The remembered pick-list entries for the settings page, where the user deletes
// them. Every read asks the store, so no copy goes stale.
class SettingsViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList SwitchgearTypes READ SwitchgearTypes NOTIFY switchgearTypesChanged)
    Q_PROPERTY(QStringList ObjectTypes READ ObjectTypes NOTIFY objectTypesChanged)
    Q_PROPERTY(QStringList Terminations READ Terminations NOTIFY terminationsChanged)
    Q_PROPERTY(QStringList Cables READ Cables NOTIFY cablesChanged)

public:
    explicit SettingsViewModel(QObject *parent = nullptr);
    ~SettingsViewModel() override;

    QStringList SwitchgearTypes() const;
    QStringList ObjectTypes() const;
    QStringList Terminations() const;
    QStringList Cables() const;

signals:
    void switchgearTypesChanged();
    void objectTypesChanged();
    void terminationsChanged();
    void cablesChanged();

public slots:
    void removeSwitchgear(QString switchgear);
    void removeObjectType(QString objectType);
    void removeTermination(QString termination);
    void removeCable(QString cable);
};

} // namespace Sparkel::ViewModels
