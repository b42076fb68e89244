/*
 * Holds the configuration the about page shows and replaces it when a chosen file parses. Config
 * is a QVariant holding a raw pointer: first to the owned empty configuration, later to the parsed
 * one, which the shared pointer current keeps alive. A failed read keeps the shown configuration
 * and only sets Loaded to false.
 */
#include "AboutPageViewModel.h"

#include "PropertyChange.h"
#include "SparkelLog.h"
#include "data/entities/PdConfig.h"
#include "data/parsers/PdConfigParser.h"

#include <QFileInfo>

#include <exception>

namespace Sparkel::ViewModels {

using Sparkel::Entities::Configuration::PdConfig;

struct AboutPageViewModel::Private
{
    // Shown until a file was read; owned by the view model.
    std::unique_ptr<PdConfig> empty = std::make_unique<PdConfig>();
    QVariant config;
    bool loaded = false;
    Parsers::PdConfigParser parser;
    std::shared_ptr<PdConfig> current;
};

AboutPageViewModel::AboutPageViewModel(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Config holds a real object from construction on, the empty configuration, so the page can
    // read it before any file is chosen.
    d->config = QVariant::fromValue(d->empty.get());
}

AboutPageViewModel::~AboutPageViewModel() = default;

QVariant AboutPageViewModel::Config() const
{
    return d->config;
}
bool AboutPageViewModel::Loaded() const
{
    return d->loaded;
}

void AboutPageViewModel::loadConfig(QUrl path)
{
    // Parsed into a fresh object, so a failed or half-finished parse never touches the
    // configuration on show.
    auto config = std::make_shared<PdConfig>();
    bool parsed = false;
    try {
        parsed = d->parser.ParseXmlFile(QFileInfo(path.toLocalFile()), config);
    } catch (std::exception const &error) {
        qCWarning(lcSparkel) << "Reading the configuration" << path << "failed:" << error.what();
    } catch (...) {
        qCWarning(lcSparkel) << "Reading the configuration" << path << "failed";
    }
    if (!parsed) {
        // The configuration shown before stays shown (and alive), marked as not loaded.
        setLoaded(false);
        return;
    }

    // The previous configuration stays alive until every listener has moved on.
    const std::shared_ptr<PdConfig> previous = std::exchange(d->current, config);
    const QVariant value = QVariant::fromValue(config.get());
    // Loaded turns true before ConfigChanged is emitted, so listeners of the change already see
    // the loaded state.
    if (d->config.value<PdConfig *>() != config.get()) {
        d->config = value;
        setLoaded(true);
        emit ConfigChanged(d->config);
    }
    setLoaded(true);
}

void AboutPageViewModel::setConfig(QVariant Config)
{
    // QVariant equality: an equal value neither emits nor changes Loaded.
    if (Config == d->config)
        return;
    d->config = Config;
    setLoaded(true);
    emit ConfigChanged(d->config);
}

void AboutPageViewModel::setLoaded(bool Loaded)
{
    Utils::assignAndNotify(this, &AboutPageViewModel::LoadedChanged, d->loaded, Loaded);
}

} // namespace Sparkel::ViewModels
