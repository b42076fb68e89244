/*
 * Passes the settings page's reads and deletions straight to the repository singleton and relays
 * its change signals under the page's own names. Nothing is cached here: each property read calls
 * the repository again.
 */
#include "SettingsViewModel.h"

#include "data/repository/SparkelRepository.h"

namespace Sparkel::ViewModels {

using Sparkel::Repositories::SparkelRepository;

SettingsViewModel::SettingsViewModel(QObject *parent)
    : QObject(parent)
{
    auto *repository = SparkelRepository::Instance().get();
    // Each repository signal is relayed to the matching NOTIFY signal; a removal refreshes the
    // page's list only through the repository's own signal, as the remove slots emit nothing
    // themselves.
    connect(repository, &SparkelRepository::switchgearsChanged, this, &SettingsViewModel::switchgearTypesChanged);
    connect(repository, &SparkelRepository::terminationschanged, this, &SettingsViewModel::terminationsChanged);
    connect(repository, &SparkelRepository::cablesChanged, this, &SettingsViewModel::cablesChanged);
    connect(repository, &SparkelRepository::testObjectsChanged, this, &SettingsViewModel::objectTypesChanged);
}

SettingsViewModel::~SettingsViewModel() = default;

QStringList SettingsViewModel::SwitchgearTypes() const
{
    return SparkelRepository::Instance()->SwitchgearTypes();
}
QStringList SettingsViewModel::ObjectTypes() const
{
    return SparkelRepository::Instance()->TestObjectTypes();
}
QStringList SettingsViewModel::Terminations() const
{
    return SparkelRepository::Instance()->Terminations();
}
QStringList SettingsViewModel::Cables() const
{
    return SparkelRepository::Instance()->Cables();
}

void SettingsViewModel::removeSwitchgear(QString switchgear)
{
    SparkelRepository::Instance()->RemoveSwitchgear(switchgear);
}
void SettingsViewModel::removeObjectType(QString objectType)
{
    // Object types are removed from the repository's test objects, the same list ObjectTypes
    // reads.
    SparkelRepository::Instance()->RemoveTestObject(objectType);
}
void SettingsViewModel::removeTermination(QString termination)
{
    SparkelRepository::Instance()->RemoveTermination(termination);
}
void SettingsViewModel::removeCable(QString cable)
{
    SparkelRepository::Instance()->RemoveCable(cable);
}

} // namespace Sparkel::ViewModels
