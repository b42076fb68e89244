/*
 * Implements the general-data view model as plain fields behind a private struct, one setter per
 * field that emits its change signal, and a registration with the shared measure manager that
 * lasts from construction to destruction. Switchgear types live in the shared repository: the
 * model reads them afresh on each request and adds each newly chosen type. resetData swaps in a
 * default struct but keeps the manager pointer, so the registration and connections survive it.
 */
#include "BasicDataViewModel.h"

#include "PropertyChange.h"
#include "data/entities/FuzzyCompare.h"
#include "data/manager/MeasureManager.h"
#include "data/repository/SparkelRepository.h"

#include <limits>

namespace Sparkel::ViewModels {

namespace {

// The lowest finite double marks a voltage that was never entered; every other finite voltage
// compares greater.
constexpr double NotSetVoltage = -std::numeric_limits<double>::max();

} // namespace

struct BasicDataViewModel::Private
{
    QString name;
    QString location;
    QString number;
    QString switchgearType;
    QString manufacturer;
    double voltage = NotSetVoltage;
    QDate yearOfInstallation;
    QString inspector;
    QString customer;
    QString comment;
    // A shared owner of the manager singleton, so the manager is still alive in this model's
    // destructor, which talks to it.
    std::shared_ptr<Manager::MeasureManager> manager;
};

BasicDataViewModel::BasicDataViewModel(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->manager = Manager::MeasureManager::Instance();
    // A model constructed later replaces this registration, which is why the destructor checks
    // before clearing it.
    d->manager->SetBasicData(this);
    // A signal-to-signal connection: a repository change of the list is passed straight on as
    // SwitchgearTypesChanged.
    connect(Repositories::SparkelRepository::Instance().get(), &Repositories::SparkelRepository::switchgearsChanged,
            this, &BasicDataViewModel::SwitchgearTypesChanged);
    connect(d->manager.get(), &Manager::MeasureManager::BackgroundNoiseLevelChanged, this,
            &BasicDataViewModel::HandleBNLChanged);
}

BasicDataViewModel::~BasicDataViewModel()
{
    // Withdraw the registration while it is still ours, so no report reads a
    // destroyed provider.
    if (d->manager->BasicData() == this)
        d->manager->SetBasicData(nullptr);
}

// Returns a reference into Private; it stays valid only until resetData, which replaces the whole
// struct.
QString const &BasicDataViewModel::Name() const
{
    return d->name;
}
QString const &BasicDataViewModel::Location() const
{
    return d->location;
}
QString const &BasicDataViewModel::Number() const
{
    return d->number;
}
QString const &BasicDataViewModel::SwitchgearType() const
{
    return d->switchgearType;
}
QString const &BasicDataViewModel::Manufacturer() const
{
    return d->manufacturer;
}
double BasicDataViewModel::Voltage() const
{
    return d->voltage;
}
QDate const &BasicDataViewModel::YearOfInstallation() const
{
    return d->yearOfInstallation;
}
QString const &BasicDataViewModel::Inspector() const
{
    return d->inspector;
}
QString const &BasicDataViewModel::Customer() const
{
    return d->customer;
}
QString const &BasicDataViewModel::Comment() const
{
    return d->comment;
}

// Nothing is cached here, so each call returns the repository's current list.
QStringList BasicDataViewModel::SwitchgearTypes() const
{
    return Repositories::SparkelRepository::Instance()->SwitchgearTypes();
}

void BasicDataViewModel::setName(QString name)
{
    Utils::assignAndNotify(this, &BasicDataViewModel::NameChanged, d->name, std::move(name));
}

void BasicDataViewModel::setLocation(QString location)
{
    Utils::assignAndNotify(this, &BasicDataViewModel::LocationChanged, d->location, std::move(location));
}

void BasicDataViewModel::setNumber(QString number)
{
    Utils::assignAndNotify(this, &BasicDataViewModel::NumberChanged, d->number, std::move(number));
}

void BasicDataViewModel::setSwitchgearType(QString switchgearType)
{
    if (switchgearType == d->switchgearType)
        return;
    d->switchgearType = switchgearType;
    // Remembered the moment it becomes the value; the store ignores empty and
    // known texts.
    Repositories::SparkelRepository::Instance()->AddSwitchgear(d->switchgearType);
    // Sent even when the store kept nothing, and before SwitchgearTypeChanged, so a bound list
    // already holds any newly stored text when the value change arrives.
    emit SwitchgearTypesChanged();
    emit SwitchgearTypeChanged(d->switchgearType);
}

void BasicDataViewModel::setManufacturer(QString manufacturer)
{
    Utils::assignAndNotify(this, &BasicDataViewModel::ManufacturerChanged, d->manufacturer, std::move(manufacturer));
}

void BasicDataViewModel::setVoltage(double voltage)
{
    Utils::assignAndNotify(this, &BasicDataViewModel::VoltageChanged, d->voltage, voltage, Entities::relativelyEqual);
}

void BasicDataViewModel::setYearOfInstallation(QDate yearOfInstallation)
{
    Utils::assignAndNotify(this, &BasicDataViewModel::YearOfInstallationChanged, d->yearOfInstallation,
                           std::move(yearOfInstallation));
}

void BasicDataViewModel::setInspector(QString inspector)
{
    Utils::assignAndNotify(this, &BasicDataViewModel::InspectorChanged, d->inspector, std::move(inspector));
}

void BasicDataViewModel::setComment(QString comment)
{
    // An over-long text is refused; the signal still goes out so that a bound
    // editor falls back to the kept comment.
    if (comment == d->comment)
        return;
    // Example: with MaxCommentLength 750, a 751-unit text leaves the kept comment unchanged and
    // CommentChanged carries that old text; a 750-unit text is taken.
    if (comment.size() <= MaxCommentLength)
        d->comment = comment;
    emit CommentChanged(d->comment);
}

void BasicDataViewModel::resetData()
{
    // The manager is moved out and back because it belongs to the registration, not to the entered
    // data; a fresh Private alone would hold a null manager, which the destructor dereferences.
    auto manager = std::move(d->manager);
    d = std::make_unique<Private>();
    d->manager = std::move(manager);
}

void BasicDataViewModel::HandleBNLChanged()
{
    // Nothing of the background noise shows on the general-data page.
    d->manager->BackgroundNoiseLevel();
}

void BasicDataViewModel::setCustomer(QString Customer)
{
    Utils::assignAndNotify(this, &BasicDataViewModel::CustomerChanged, d->customer, std::move(Customer));
}

} // namespace Sparkel::ViewModels
