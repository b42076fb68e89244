#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace Sparkel::ViewModels {

// The instrument configuration that the about page shows, read from the
// configuration file the user picks. `Config` always points at a live
// configuration: an empty one until a file was read.
class AboutPageViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant Config READ Config WRITE setConfig NOTIFY ConfigChanged)
    Q_PROPERTY(bool Loaded READ Loaded WRITE setLoaded NOTIFY LoadedChanged)

public:
    explicit AboutPageViewModel(QObject *parent = nullptr);
    ~AboutPageViewModel() override;

    QVariant Config() const;
    bool Loaded() const;

signals:
    void ConfigLoadedChanged(bool ConfigLoaded);
    void LoadedChanged(bool Loaded);
    void ConfigChanged(QVariant Config);

public slots:
    void loadConfig(QUrl path);
    void setConfig(QVariant Config);
    void setLoaded(bool Loaded);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::ViewModels
