/*
 * Declares the general-data model as both a QObject with bound properties and an implementation of
 * IBasicData, so one object serves the entry page and every reader that takes IBasicData. Each
 * property has a setter slot and a change signal; SwitchgearTypes is read-only and comes from the
 * shared repository.
 */
#pragma once

#include "data/entities/IBasicData.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace Sparkel::ViewModels {

// The general data of the tested installation, typed on the first workflow step.
// Registers itself with the measure manager as the provider that the report and
// the CSV export read.
class BasicDataViewModel : public QObject, public Sparkel::Entities::Interfaces::IBasicData
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName NOTIFY NameChanged)
    Q_PROPERTY(QString Location READ Location WRITE setLocation NOTIFY LocationChanged)
    Q_PROPERTY(QString Number READ Number WRITE setNumber NOTIFY NumberChanged)
    Q_PROPERTY(QString SwitchgearType READ SwitchgearType WRITE setSwitchgearType NOTIFY SwitchgearTypeChanged)
    Q_PROPERTY(QString Manufacturer READ Manufacturer WRITE setManufacturer NOTIFY ManufacturerChanged)
    Q_PROPERTY(double Voltage READ Voltage WRITE setVoltage NOTIFY VoltageChanged)
    Q_PROPERTY(
        QDate YearOfInstallation READ YearOfInstallation WRITE setYearOfInstallation NOTIFY YearOfInstallationChanged)
    Q_PROPERTY(QString Inspector READ Inspector WRITE setInspector NOTIFY InspectorChanged)
    Q_PROPERTY(QString Customer READ Customer WRITE setCustomer NOTIFY CustomerChanged)
    Q_PROPERTY(QString Comment READ Comment WRITE setComment NOTIFY CommentChanged)
    Q_PROPERTY(QStringList SwitchgearTypes READ SwitchgearTypes NOTIFY SwitchgearTypesChanged)

public:
    // Longest comment kept, in UTF-16 code units.
    static constexpr int MaxCommentLength = 750;

    // Registers this object with the manager as its basic-data provider; constructing a second
    // model takes that place over, and the first then leaves it alone when destroyed.
    explicit BasicDataViewModel(QObject *parent = nullptr);
    ~BasicDataViewModel() override;

    // The IBasicData getters return references into private state that resetData invalidates.
    QString const &Name() const override;
    QString const &Location() const override;
    QString const &Number() const override;
    QString const &SwitchgearType() const override;
    QString const &Manufacturer() const override;
    // Returns the lowest finite double while no voltage has been entered.
    double Voltage() const override;
    QDate const &YearOfInstallation() const override;
    QString const &Inspector() const override;
    QString const &Customer() const override;
    QString const &Comment() const override;

    // A fresh copy of the remembered switchgear types, in their stored order.
    QStringList SwitchgearTypes() const;

signals:
    void NameChanged(QString name);
    void LocationChanged(QString location);
    void NumberChanged(QString number);
    void SwitchgearTypeChanged(QString switchgearType);
    void ManufacturerChanged(QString manufacturer);
    void VoltageChanged(double voltage);
    void YearOfInstallationChanged(QDate yearOfInstallation);
    void InspectorChanged(QString inspector);
    void CommentChanged(QString comment);
    // Carries no list: listeners call SwitchgearTypes again. Fires on repository changes and on
    // every change of SwitchgearType.
    void SwitchgearTypesChanged();
    void CustomerChanged(QString Customer);

public slots:
    void setName(QString name);
    void setLocation(QString location);
    void setNumber(QString number);
    void setSwitchgearType(QString switchgearType);
    void setManufacturer(QString manufacturer);
    void setVoltage(double voltage);
    void setYearOfInstallation(QDate yearOfInstallation);
    void setInspector(QString inspector);
    // A text equal to the kept one is a no-op; a longer text than MaxCommentLength is refused
    // whole rather than cut.
    void setComment(QString comment);
    // Back to the initial values, without change signals.
    void resetData();
    // Connected to the manager's BackgroundNoiseLevelChanged in the constructor.
    void HandleBNLChanged();
    void setCustomer(QString Customer);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::ViewModels
