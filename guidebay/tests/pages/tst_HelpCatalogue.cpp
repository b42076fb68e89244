// The English help catalogue against what the pages and the help tree look up:
// a probing translator records every lookup and shows, in the built text, which
// texts receive a substitution and which become links.
#include "PageLoader.h"

#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Key of one translation lookup. Equality and the hash use all three parts, so the same source
// with another disambiguation counts as a separate text.
struct Lookup
{
    QString context;
    QString key;
    QString disambiguation;
    bool operator==(const Lookup &o) const
    {
        return context == o.context && key == o.key && disambiguation == o.disambiguation;
    }
};
uint qHash(const Lookup &l)
{
    // The separator keeps context "ab" with key "c" apart from context "a" with key "bc".
    return qHash(l.context + QLatin1Char('\x1f') + l.key + QLatin1Char('\x1f') + l.disambiguation);
}

// Answers every lookup with markers around a "%1" and an "<a>", so that the built
// page tells whether the text got an argument and whether it became a link.
class ProbeTranslator : public QTranslator
{
public:
    // Records every call, then answers with name-tagged markers in this order: [[K:ctx/key]], the
    // "%1" to be filled, [[L:ctx/key]], an "<a>", and [[E:ctx/key]]. initTestCase reads the built
    // pages to see whether the %1 was replaced and whether the <a> after the L marker was
    // rewritten into <a href=...>.
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        const Lookup lookup{QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(disambiguation)};
        lookups.insert(lookup);
        const QString name = tag(lookup);
        return QStringLiteral("[[K:") + name + QStringLiteral("]]%1[[L:") + name + QStringLiteral("]]<a>[[E:") + name
               + QStringLiteral("]]");
    }
    bool isEmpty() const override { return false; }
    static QString tag(const Lookup &l) { return l.context + QLatin1Char('/') + l.key; }

    // Mutable because translate is const. Lookups gather across every page loaded while the probe
    // is installed.
    mutable QSet<Lookup> lookups;
};

// Context and source of every message of a .ts file.
QSet<QPair<QString, QString>> messagesOf(const QString &path)
{
    // Pairs each <source> with the most recent <name>, which in a .ts file is the context's name;
    // comments are ignored. An unreadable file gives an empty set.
    QSet<QPair<QString, QString>> result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            result.insert({context, xml.readElementText()});
    }
    return result;
}
} // namespace

class tst_HelpCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyLookupHasEnglishText();
    void placeMarkersWhereSubstituted();
    void anchorsExactlyInLinkTexts();
    void onlySimpleMarkup();
    void treeTitlesHaveEnglishText();
    void noClashWithApplicationCatalogue();
    void englishPagesShowNoKeysAndLinkIntoTheTree_data();
    void englishPagesShowNoKeysAndLinkIntoTheTree();

private:
    // Looks the text up in the English help catalogue alone, with a null disambiguation when the
    // lookup had none.
    QString english(const Lookup &l) const
    {
        return help.translate(l.context.toUtf8(), l.key.toUtf8(),
                              l.disambiguation.isEmpty() ? nullptr : l.disambiguation.toUtf8().constData());
    }

    std::unique_ptr<PageLoader> loader;
    QTranslator help;
    QTranslator application;
    // Context and source pairs from the application's and the program's .ts files; a help lookup
    // found here is left out of helpLookups.
    QSet<QPair<QString, QString>> applicationMessages;
    QSet<Lookup> helpLookups; // every lookup of the help catalogue
    QSet<Lookup> substituted; // texts that receive a "%1"
    QSet<Lookup> plain; // texts shown as they are
    QSet<Lookup> linked; // texts given to link()
    QVector<TreeEntry> tree;
};

void tst_HelpCatalogue::initTestCase()
{
    // The loader is created once and shared by every test; cleanupTestCase destroys it.
    loader = std::make_unique<PageLoader>();
    QVERIFY(help.load(QStringLiteral(HELP_ENGLISH_QM)));
    QVERIFY(application.load(QStringLiteral(":/Language/English.qm")));
    applicationMessages = messagesOf(QStringLiteral(APP_ENGLISH_TS)) + messagesOf(QStringLiteral(PROGRAM_ENGLISH_TS));
    QVERIFY(!applicationMessages.isEmpty());
    tree = treeEntries(loader->engine);
    QVERIFY2(!tree.isEmpty(), "the help tree could not be read");

    // The probe is installed only within this function. Each page is created while it answers, so
    // every text a page asks for lands in probe.lookups.
    ProbeTranslator probe;
    InstalledTranslator installed(&probe);
    QHash<QString, QString> texts;
    for (const QString &page : helpPages()) {
        const PageLoader::Page loaded = loader->load(page);
        QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
        texts.insert(page, loaded.helptext);
    }
    // All page texts are joined into one string, so each marker search covers every page at once.
    const QString all = QStringList(texts.values()).join(QLatin1Char('\n'));
    // The contexts of the help texts; Qt's own lookups (QGuiApplication, ...) pass by.
    const QSet<QString> helpContexts{QStringLiteral("Editor"),       QStringLiteral("Cables"),
                                     QStringLiteral("Sources"),      QStringLiteral("Reports"),
                                     QStringLiteral("Measurements"), QStringLiteral("Settings"),
                                     QStringLiteral("Help"),         QStringLiteral("General")};
    for (const Lookup &lookup : qAsConst(probe.lookups)) {
        if (!helpContexts.contains(lookup.context))
            continue;
        if (applicationMessages.contains({lookup.context, lookup.key}))
            continue; // an application text, looked up through useExternalTranslation
        helpLookups.insert(lookup);
        const QString name = ProbeTranslator::tag(lookup);
        const QString start = QStringLiteral("[[K:") + name + QStringLiteral("]]");
        // Each occurrence of the K marker is classified. If "%1[[L:" follows directly, the text
        // went out unchanged and counts as plain; anything else means arg() replaced the %1. For
        // example, "[[K:Editor/X]]%1[[L:" counts as plain, and "[[K:Editor/X]]x.png[[L:" counts as
        // substituted. A text used both ways ends up in both sets.
        for (int at = all.indexOf(start); at >= 0; at = all.indexOf(start, at + 1)) {
            if (all.midRef(at + start.size()).startsWith(QStringLiteral("%1[[L:")))
                plain.insert(lookup);
            else
                substituted.insert(lookup);
        }
        const QString linkMark = QStringLiteral("[[L:") + name + QStringLiteral("]]");
        // A text counts as linked when its <a> was rewritten so that "<a href=" follows the L
        // marker directly.
        for (int at = all.indexOf(linkMark); at >= 0; at = all.indexOf(linkMark, at + 1)) {
            if (all.midRef(at + linkMark.size()).startsWith(QStringLiteral("<a href=")))
                linked.insert(lookup);
        }
    }
    // Lower bounds, so the tests below cannot pass on an empty or broken probe run; the
    // General/Hint lookup with its disambiguation must be among the results.
    QVERIFY(helpLookups.size() > 250);
    QVERIFY(helpLookups.contains({QStringLiteral("General"), QStringLiteral("Hint"), QStringLiteral("advice/hint")}));
}

void tst_HelpCatalogue::cleanupTestCase()
{
    loader.reset();
}

void tst_HelpCatalogue::everyLookupHasEnglishText()
{
    QStringList missing;
    for (const Lookup &l : qAsConst(helpLookups)) {
        // Whitespace-only text counts as missing, and so does a lookup QTranslator does not find,
        // since that returns an empty string.
        if (english(l).trimmed().isEmpty())
            missing << ProbeTranslator::tag(l);
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void tst_HelpCatalogue::placeMarkersWhereSubstituted()
{
    QStringList wrong;
    for (const Lookup &l : qAsConst(helpLookups)) {
        // Substituted texts need exactly one "%1" and plain texts need none. A text that is both
        // is reported before the count matters.
        const int markers = english(l).count(QStringLiteral("%1"));
        if (substituted.contains(l) && plain.contains(l))
            wrong << ProbeTranslator::tag(l) + QStringLiteral(" (used with and without a substitution)");
        else if (substituted.contains(l) && markers != 1)
            wrong << ProbeTranslator::tag(l) + QStringLiteral(" needs one %1");
        else if (!substituted.contains(l) && markers != 0)
            wrong << ProbeTranslator::tag(l) + QStringLiteral(" shows a bare %1");
    }
    // Proves the classification found at least this substituted key, so an empty substituted set
    // cannot pass.
    QVERIFY(substituted.contains({QStringLiteral("Editor"), QStringLiteral("Editor_AddStations_22"), QString()}));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void tst_HelpCatalogue::anchorsExactlyInLinkTexts()
{
    // The server link of the data-source types page names no tree entry: its
    // text stays without an anchor, so no dead link shows.
    const Lookup deadLink{QStringLiteral("Sources"), QStringLiteral("Sources_Types_31"), QString()};
    // The exempt text must still be linked, so the exemption below cannot outlive the link.
    QVERIFY(linked.contains(deadLink));
    QStringList wrong;
    for (const Lookup &l : qAsConst(helpLookups)) {
        const QString text = english(l);
        const bool wantsAnchor = linked.contains(l) && !(l == deadLink);
        const int open = text.count(QStringLiteral("<a>"));
        const int close = text.count(QStringLiteral("</a>"));
        // A linked text needs exactly one <a> and one </a>, with the opening first; for example,
        // "x</a> <a>y" fails the order check. Any other text may not contain "<a" at all, which
        // also catches an "<a href" written into the catalogue.
        if (wantsAnchor
            && (open != 1 || close != 1 || text.indexOf(QStringLiteral("<a>")) > text.indexOf(QStringLiteral("</a>"))))
            wrong << ProbeTranslator::tag(l) + QStringLiteral(" needs one <a>...</a>");
        else if (!wantsAnchor && text.contains(QStringLiteral("<a")))
            wrong << ProbeTranslator::tag(l) + QStringLiteral(" has an anchor but is no link");
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void tst_HelpCatalogue::onlySimpleMarkup()
{
    // Matches each tag up to the next '>'. Tags with attributes, such as <b class=...>, are not in
    // the allowed set and are reported.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const QSet<QString> allowed{QStringLiteral("<b>"),  QStringLiteral("</b>"),  QStringLiteral("<i>"),
                                QStringLiteral("</i>"), QStringLiteral("<br/>"), QStringLiteral("<br />"),
                                QStringLiteral("<a>"),  QStringLiteral("</a>")};
    QStringList wrong;
    for (const Lookup &l : qAsConst(helpLookups)) {
        auto it = tag.globalMatch(english(l));
        while (it.hasNext()) {
            const QString found = it.next().captured();
            if (!allowed.contains(found))
                wrong << ProbeTranslator::tag(l) + QLatin1Char(' ') + found;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void tst_HelpCatalogue::treeTitlesHaveEnglishText()
{
    QStringList missing;
    int titles = 0;
    for (const TreeEntry &entry : qAsConst(tree)) {
        // Entries without a title are skipped and not counted.
        if (entry.title.isEmpty())
            continue;
        ++titles;
        // A tree title is looked up with its category as context. A title found in the application
        // catalogue is reported as its own kind of failure.
        if (applicationMessages.contains({entry.category, entry.title}))
            missing << entry.category + QLatin1Char('/') + entry.title
                           + QStringLiteral(" (in the application catalogue)");
        else if (help.translate(entry.category.toUtf8(), entry.title.toUtf8()).isEmpty())
            missing << entry.category + QLatin1Char('/') + entry.title;
    }
    // Guards against a tree read that yields almost nothing.
    QVERIFY(titles > 20);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void tst_HelpCatalogue::noClashWithApplicationCatalogue()
{
    // The help catalogue is installed above the application's: a shared key would hide the program's text.
    const QSet<QPair<QString, QString>> helpMessages = messagesOf(QStringLiteral(HELP_ENGLISH_TS));
    // Reads the help .ts file directly, so messages that no page looks up are checked too.
    QVERIFY(helpMessages.size() > 250);
    QStringList clashes;
    for (const auto &message : helpMessages) {
        if (applicationMessages.contains(message))
            clashes << message.first + QLatin1Char('/') + message.second;
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char(' '))));
}

void tst_HelpCatalogue::englishPagesShowNoKeysAndLinkIntoTheTree_data()
{
    QTest::addColumn<QString>("page");
    for (const QString &page : helpPages())
        QTest::newRow(qPrintable(page)) << page;
}

void tst_HelpCatalogue::englishPagesShowNoKeysAndLinkIntoTheTree()
{
    QFETCH(QString, page);
    // In this order the help catalogue is asked before the application's; both are removed when
    // the row ends.
    InstalledTranslator app(&application);
    InstalledTranslator installed(&help);
    const QString text = loader->load(page).helptext;
    QVERIFY(text.startsWith(QStringLiteral("<html><body>")));
    QVERIFY(!text.contains(QStringLiteral("%1")));
    for (const Lookup &l : qAsConst(helpLookups)) {
        // Only keys containing an underscore are searched. Keys without one, such as "Hint", are
        // ordinary words that can appear in English text. A key that shows up means a lookup fell
        // back to its key.
        if (l.key.contains(QLatin1Char('_')))
            QVERIFY2(!text.contains(l.key), qPrintable(l.key));
    }
    QSet<QString> ids;
    for (const TreeEntry &entry : qAsConst(tree))
        ids.insert(entry.id);
    // Every href target of the English page must be the ID of some tree entry, at any of the three
    // levels.
    for (const QString &target : hrefs(text))
        QVERIFY2(ids.contains(target), qPrintable(target + QStringLiteral(" is no entry of the help tree")));
}

QTEST_MAIN(tst_HelpCatalogue)
#include "tst_HelpCatalogue.moc"
