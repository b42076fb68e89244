/*
 * Parses layout XML into a LayoutNode, into a list of pages, or into a page header or footer band.
 * Before each read the input is bound: a file by path, an in-memory copy of given text, or a
 * device of the caller; the readsDevice and callerDevice fields remember which, so readDetails()
 * knows whether to open the file itself and whether a caller's device has gone away. Problems are
 * appended as messages to one HandleError; XML errors also set XmlError, while a missing or
 * unopenable file only adds a message. Pages accumulate in one list until readDetailsString or
 * readDetailFromString clears it.
 */
#include "decorator/construction/LayoutReader.h"

#include "decorator/entities/DetailNode.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QXmlStreamReader>

#include <exception>

namespace Report::Decorator::Construction {

namespace {
// A relative name, so the scratch copy is written to the working directory and overwritten by each
// text read.
const QString scratchFileName = QStringLiteral("inputFile");
}

struct LayoutReader::Private
{
    QString inputFilePath;
    QFile file;
    // Text handed to readString and readDetailFromString, parsed in memory.
    QByteArray textBytes;
    QBuffer textBuffer;
    QXmlStreamReader xml;
    bool forCustom = false;
    // The XML reader reads a device of the caller (or the text buffer), not the file.
    bool readsDevice = false;
    // The caller's device, watched: a later readDetails() must not read one
    // that has been deleted since.
    QPointer<QIODevice> callerDevice;
    bool readsCallerDevice = false;
    // Name used in messages while the text buffer is read.
    QString sourceName;
    LayoutPtr document;
    HandleError error;
    // Kept across calls and returned by details().
    std::vector<DetailPtr> pages;
};

LayoutReader::LayoutReader(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

LayoutReader::LayoutReader(const QString &path, QObject *parent)
    : LayoutReader(path, false, parent)
{
}

LayoutReader::LayoutReader(const QString &path, bool forCustom, QObject *parent)
    : LayoutReader(parent)
{
    d->forCustom = forCustom;
    setInputFilePath(path);
}

LayoutReader::~LayoutReader() = default;

void LayoutReader::bindFile(const QString &name)
{
    // Closing first drops an open handle before the name changes; the XML reader goes back to the
    // file and any caller device is forgotten.
    d->file.close();
    d->file.setFileName(name);
    d->xml.setDevice(&d->file);
    d->readsDevice = false;
    d->callerDevice.clear();
    d->readsCallerDevice = false;
    d->sourceName = name;
}

void LayoutReader::bindText(const QString &text)
{
    // The scratch copy is a side effect kept for those who look at it; what is
    // read is the text itself, so a failed write cannot substitute an old file.
    QFile scratch(scratchFileName);
    if (scratch.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        scratch.write(text.toUtf8());
        scratch.close();
    }
    d->file.close();
    // The file name becomes the scratch file, so a later read() reads the scratch copy rather than
    // the earlier path.
    d->file.setFileName(scratchFileName);
    d->textBuffer.close();
    d->textBytes = text.toUtf8();
    d->textBuffer.setData(d->textBytes);
    // The buffer is reopened read-only on its own UTF-8 copy of the text, so parsing starts at its
    // beginning.
    d->textBuffer.open(QIODevice::ReadOnly);
    d->xml.setDevice(&d->textBuffer);
    d->readsDevice = true;
    d->callerDevice.clear();
    d->readsCallerDevice = false;
    d->sourceName = scratchFileName;
}

void LayoutReader::setInputFilePath(const QString &path)
{
    d->inputFilePath = path;
    bindFile(path);
}

const QString &LayoutReader::inputFilePath() const
{
    return d->inputFilePath;
}

void LayoutReader::setForCustom(bool forCustom)
{
    d->forCustom = forCustom;
}

bool LayoutReader::forCustom() const
{
    return d->forCustom;
}

HandleError *LayoutReader::readerError() const
{
    return &d->error;
}

HandleError::ExitCode LayoutReader::fileExists()
{
    if (!d->file.exists()) {
        d->error.setErrorStream(QStringLiteral("File %1 does not exist.\n").arg(d->file.fileName()));
        return HandleError::InputError;
    }
    // Reopening starts the file from its beginning, so a handle left open by an earlier read does
    // not resume mid-file.
    d->file.close();
    if (!d->file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        d->error.setErrorStream(QStringLiteral("Failed to open file %1.\n").arg(d->file.fileName()));
        return HandleError::InputError;
    }
    return HandleError::NoError;
}

void LayoutReader::recordXmlError()
{
    // Line and column are where the XML reader stood at the error; sourceName tells which input it
    // was.
    d->error.setErrorStream(QStringLiteral("Error: %1 in file %2 at line %3, column %4.\n")
                                .arg(d->xml.errorString(), d->sourceName)
                                .arg(d->xml.lineNumber())
                                .arg(d->xml.columnNumber()));
    d->error.setError(HandleError::XmlError);
}

LayoutReader::LayoutPtr LayoutReader::readDocument(bool closeFile)
{
    try {
        // A fresh document each call; the previous one is replaced even when this read fails.
        d->document = std::make_shared<Entities::LayoutNode>();
        while (true) {
            if (d->xml.atEnd()) {
                // Only read() passes true; device and text reads leave their devices to whoever
                // owns them.
                if (closeFile)
                    d->file.close();
                return d->document;
            }
            d->xml.readNext();
            if (d->xml.hasError()) {
                recordXmlError();
                // Once an error has occurred QXmlStreamReader reports atEnd(), so the next check
                // ends the loop and returns what was read.
                continue;
            }
            // The document consumes the whole input from its first token.
            d->document->read(d->xml, d->forCustom);
            // Damaged input after the first token (not XML, cut short, a child
            // where text belongs) is recorded too; the document keeps what was
            // read before it.
            if (d->xml.hasError())
                recordXmlError();
        }
    } catch (const std::exception &e) {
        // An exception drops the partial document and returns empty, while an XML error keeps it.
        d->error.setErrorStream(QStringLiteral("Exception on Read: %1 .\n").arg(QString::fromLocal8Bit(e.what())));
        if (closeFile)
            d->file.close();
        return nullptr;
    }
}

LayoutReader::LayoutPtr LayoutReader::read()
{
    // read() always reads the file; a device or text given to an earlier call is let go.
    bindFile(d->file.fileName());
    // The result is not checked; a missing file only adds a message and parsing goes on.
    fileExists();
    return readDocument(true);
}

LayoutReader::LayoutPtr LayoutReader::read(const QString &path)
{
    bindFile(path);
    return read();
}

LayoutReader::LayoutPtr LayoutReader::read(QIODevice *device)
{
    d->xml.setDevice(device);
    d->readsDevice = true;
    d->callerDevice = device;
    d->readsCallerDevice = device != nullptr;
    // Messages name the last bound file, as the device has no name of its own here.
    d->sourceName = d->file.fileName();
    return readDocument(false);
}

LayoutReader::LayoutPtr LayoutReader::readString(const QString &text)
{
    bindText(text);
    return readDocument(false);
}

void LayoutReader::readFragmentPages()
{
    // A section lasts to its own end tag, also when another one is nested in it.
    int openSections = 0;
    // Handles the current token first, so the token readDetails has just read is checked before
    // advancing.
    const auto visit = [&] {
        if (d->xml.isStartElement()) {
            if (d->xml.name() == QLatin1String("pages")) {
                // E.g. pages, pages, page, end pages, page, end pages: the counter goes 1, 2, 1
                // and both pages are read; a page outside every pages element is ignored.
                ++openSections;
            } else if (openSections > 0 && d->xml.name() == QLatin1String("page")) {
                auto page = std::make_shared<Entities::DetailNode>();
                page->read(d->xml, d->forCustom);
                d->pages.push_back(page);
            }
        } else if (d->xml.isEndElement() && d->xml.name() == QLatin1String("pages") && openSections > 0) {
            --openSections;
        }
    };
    visit();
    // Runs to the end of input, so one call consumes everything after the first token.
    while (!d->xml.atEnd()) {
        d->xml.readNext();
        visit();
    }
}

namespace {

void giveControlsOwnUuids(const std::vector<LayoutReader::DetailPtr> &pages)
{
    std::vector<Entities::ChildItems *> bands;
    for (const auto &page : pages)
        bands.push_back(page.get());
    // Done over the whole list, pages from earlier calls included, each time the input ends
    // normally; an exception skips it.
    Entities::ChildItems::giveControlsOwnUuids(bands);
}

} // namespace

std::vector<LayoutReader::DetailPtr> LayoutReader::readDetails()
{
    // A caller device deleted since it was bound is replaced by the last bound file.
    if (d->readsCallerDevice && !d->callerDevice)
        bindFile(d->file.fileName());
    // For text the buffer counts as a device, so the scratch file is not opened.
    const bool ownFile = !d->readsDevice;
    if (ownFile) {
        d->file.close();
        // An open failure adds only a message; parsing then runs on the unopened file.
        if (!d->file.open(QIODevice::ReadOnly | QIODevice::Text))
            d->error.setErrorStream(QStringLiteral("Failed to open file %1.\n").arg(d->file.fileName()));
        d->xml.setDevice(&d->file);
    }
    try {
        while (true) {
            if (d->xml.atEnd()) {
                if (ownFile)
                    d->file.close();
                giveControlsOwnUuids(d->pages);
                return d->pages;
            }
            d->xml.readNext();
            if (d->xml.hasError()) {
                recordXmlError();
                continue;
            }
            readFragmentPages();
            if (d->xml.hasError())
                recordXmlError();
        }
    } catch (const std::exception &e) {
        d->error.setErrorStream(QStringLiteral("Exception on Read: %1 .\n").arg(QString::fromLocal8Bit(e.what())));
        if (ownFile)
            d->file.close();
        // Unlike readDocument, an exception still returns the pages collected so far.
        return d->pages;
    }
}

std::vector<LayoutReader::DetailPtr> LayoutReader::readDetailsString(const QString &path)
{
    d->pages.clear();
    bindFile(path);
    return readDetails();
}

std::vector<LayoutReader::DetailPtr> LayoutReader::readDetailFromString(const QString &text)
{
    bindText(text);
    d->pages.clear();
    return readDetails();
}

std::vector<LayoutReader::DetailPtr> LayoutReader::readDetailsDevice(QIODevice *device)
{
    // The list is not cleared, so pages from this device are added to those of earlier reads.
    d->xml.setDevice(device);
    d->readsDevice = true;
    d->callerDevice = device;
    d->readsCallerDevice = device != nullptr;
    d->sourceName = d->file.fileName();
    return readDetails();
}

std::vector<LayoutReader::DetailPtr> LayoutReader::details() const
{
    return d->pages;
}

LayoutReader::BandPtr LayoutReader::readHeader(const QString &path)
{
    return readBand(path, QStringLiteral("header"));
}

LayoutReader::BandPtr LayoutReader::readFooter(const QString &path)
{
    return readBand(path, QStringLiteral("footer"));
}

LayoutReader::BandPtr LayoutReader::readBand(const QString &path, const QString &bandName)
{
    auto band = std::make_shared<Entities::PageHeaderFooterNode>();
    // Also rebinds the reader to path, so inputFilePath and a later read() use this file.
    setInputFilePath(path);
    if (!d->file.open(QIODevice::ReadOnly | QIODevice::Text))
        d->error.setErrorStream(QStringLiteral("Failed to open file %1.\n").arg(d->file.fileName()));
    try {
        while (true) {
            if (d->xml.atEnd()) {
                d->file.close();
                return band;
            }
            d->xml.readNext();
            if (d->xml.hasError()) {
                recordXmlError();
                continue;
            }
            // Every start element named bandName is read into the same band object.
            while (!d->xml.atEnd()) {
                d->xml.readNext();
                if (d->xml.isStartElement() && d->xml.name() == bandName)
                    band->read(d->xml, d->forCustom);
            }
            // Any error ends the loop above, also one met inside a band.
            if (d->xml.hasError()) {
                qDebug() << d->xml.errorString();
                recordXmlError();
            }
        }
    } catch (const std::exception &e) {
        d->error.setErrorStream(QStringLiteral("Exception on Read: %1 .\n").arg(QString::fromLocal8Bit(e.what())));
        d->file.close();
        // An exception still returns the band with whatever was read into it.
        return band;
    }
}

} // namespace Report::Decorator::Construction
