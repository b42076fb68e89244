/*
 * Turns a folder URL into a loaded measure set. The URL is first reduced to a local folder path.
 * Every XML file there is parsed, in case-insensitive name order, into a measure that is filed
 * into the set by its sensor kind. The set is then optionally filled with data-file matrices
 * before MeasureSetLoaded carries it out. An unusable path emits MeasureLoadingFailed, and a
 * folder in which no file parses emits nothing at all.
 */
#include "MeasureLoader.h"

#include "PdMeasureParser.h"
#include "PrpdDataReader.h"
#include "SparkelLog.h"
#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"

#include <QDir>
#include <QFileInfo>

namespace Sparkel::Parsers {

using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Entities::Measures::SparkelMeasure;
namespace Kind = Sparkel::Entities::Enumerations;

// One parser and one data reader, reused by every load call of this loader.
struct MeasureLoader::Private
{
    PdMeasureParser parser;
    PrpdDataReader dataReader;
};

namespace {

// Accepts file URLs and scheme-less absolute paths; anything else yields an empty string, which
// load treats as an invalid path.
QString localPath(QUrl const &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    // A bare absolute path handed over as a URL names a local folder too; a
    // relative one would depend on the process's working directory.
    if (url.scheme().isEmpty() && QDir::isAbsolutePath(url.path()))
        return url.path();
    return {};
}

// Hands the measure to the set's slot for its kind; a later file of the same kind goes to the same
// setter after the earlier one.
void storeByKind(MeasureSet &set, std::shared_ptr<SparkelMeasure> measure)
{
    switch (measure->Type()) {
    case Kind::Flex:
        set.SetFlex(std::move(measure));
        break;
    case Kind::Internal:
        set.SetInternal(std::move(measure));
        break;
    case Kind::ContactProbe:
        set.SetContactProbe(std::move(measure));
        break;
    case Kind::Parabolic:
        set.SetParabolic(std::move(measure));
        break;
    case Kind::HFCT:
        set.SetHFCT(std::move(measure));
        break;
    case Kind::TEV:
        set.SetTEV(std::move(measure));
        break;
    case Kind::LRHR:
        set.SetLRHR(std::move(measure));
        break;
    }
}

} // namespace

MeasureLoader::MeasureLoader(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Registration lets the shared_ptr argument of MeasureSetLoaded pass through queued
    // connections.
    qRegisterMetaType<std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet>>();
}

MeasureLoader::~MeasureLoader() = default;

void MeasureLoader::loadMeasure(QUrl const &folderPath, bool loadData)
{
    try {
        load(folderPath, loadData);
    } catch (const std::exception &e) {
        // Nothing may escape a slot that QML calls; the folder simply gives no set.
        qCWarning(lcSparkel) << "Loading" << folderPath << "failed:" << e.what();
    }
}

void MeasureLoader::load(QUrl const &folderPath, bool loadData)
{
    const QString path = localPath(folderPath);
    const QFileInfo folderInfo(path);
    if (path.isEmpty() || !folderInfo.isDir() || !folderInfo.isReadable()) {
        emit MeasureLoadingFailed(QStringLiteral("PathNotValid"));
        return;
    }

    const QFileInfoList files = QDir(path).entryInfoList({QStringLiteral("*.xml"), QStringLiteral("*.XML")},
                                                         QDir::Files, QDir::Name | QDir::IgnoreCase);

    auto set = std::make_shared<MeasureSet>();
    set->SetFolder(path);
    bool anyMeasure = false;
    for (QFileInfo file : files) {
        auto measure = std::make_shared<SparkelMeasure>();
        if (!d->parser.ParseXmlFile(file, measure))
            continue;
        storeByKind(*set, std::move(measure));
        anyMeasure = true;
    }
    if (!anyMeasure)
        return;

    // Data files are read before the signal, so receivers get the set with its matrices already
    // attached.
    if (loadData)
        d->dataReader.ReadDataFiles(set.get());
    emit MeasureSetLoaded(this, set);
}

} // namespace Sparkel::Parsers
