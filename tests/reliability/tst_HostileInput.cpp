#include "FileVersions.h"
#include "GeneratedCards.h"
#include "ToolProcess.h"
#include "catalogue/AlbumCatalogue.h"
#include "catalogue/AlbumNaming.h"
#include "common/TextRules.h"
#include "editor/AttachmentCopy.h"
#include "report/SummaryReport.h"
#include "search/AlbumSearch.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/PhotoStore.h"
#include "support/FileBytes.h"
#include "support/PdfTools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace {

const QString Program = "Pellicora/";

// Every file and folder under the folder, with the bytes of the files.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.insert(QDir(folder).relativeFilePath(path),
                       it.fileInfo().isFile() ? FileBytes::read(path) : QByteArray("<cartella>"));
    }
    return entries;
}

// What changed between two snapshots, outside the program folder.
QStringList changedOutsideProgram(const QMap<QString, QByteArray>& before,
                                  const QMap<QString, QByteArray>& after)
{
    QStringList changed;
    QStringList paths = before.keys() + after.keys();
    paths.removeDuplicates();
    for (const QString& path : paths) {
        if (!path.startsWith(Program) && path + '/' != Program &&
            before.value(path, "<assente>") != after.value(path, "<assente>"))
            changed << path;
    }
    return changed;
}

// A PDF that a reader opens: one page when poppler is there to say so, and always the
// header and the end-of-file mark.
void checkPdf(const QString& pdf)
{
    const QByteArray bytes = FileBytes::read(pdf);
    QVERIFY2(bytes.startsWith("%PDF-"), qPrintable(pdf));
    QVERIFY2(bytes.trimmed().endsWith("%%EOF"), qPrintable(pdf));
    if (PdfTools::installed("pdfinfo")) {
        const QString info = PdfTools::report("pdfinfo", {pdf});
        QVERIFY2(QRegularExpression("Pages:\\s+1\\n").match(info).hasMatch(), qPrintable(info));
    }
}

// The export's table: its rows, each with twelve cells of text and nothing else.
void checkExport(const QByteArray& sheet, int cards)
{
    const qsizetype table = sheet.indexOf("<table x:str>");
    QVERIFY(table > 0);
    QVERIFY(sheet.endsWith("</table></body></html>"));
    const QByteArray body = sheet.mid(table);
    QCOMPARE(body.count("<tr>"), cards + 1);
    QCOMPARE(body.count("</tr>"), cards + 1);
    QCOMPARE(body.count("<td "), 12 * (cards + 1));
    QCOMPARE(body.count("</td>"), 12 * (cards + 1));
    // Without its tags the table holds no markup character: every "<" and ">" of a text
    // was written as an entity.
    QString text = QString::fromLatin1(body);
    text.remove(QRegularExpression("<(/?(table|tr|td|body|html|br)[^<>]*)>"));
    QVERIFY2(!text.contains('<') && !text.contains('>'), qPrintable(text.left(300)));
}

QString bytesLong(int bytes, QChar filler = u'a')
{
    return QString(bytes, filler);
}

// A field value as pellicora-tool append takes it, raw bytes and escapes alike.
QByteArray cardLine(const QByteArray& value)
{
    QByteArray line = "{";
    for (const SchedaFieldLayout& field : TScheda::layout())
        line += QByteArray(line.size() > 1 ? "," : "") + '"' + field.name + "\":\"" + value + '"';
    return line + '}';
}

struct HostileText
{
    const char* label;
    QByteArray json;  // inside the quotes of the JSON string
    QString expected; // as dump shows it, before each field's cut; empty: refused
};

// The texts a script or a damaged file may hand the tool.
const QList<HostileText>& hostileTexts()
{
    static const QList<HostileText> texts{
        {"path separators", R"(..\\..\\Windows/system32/../x)", R"(..\..\Windows/system32/../x)"},
        {"control characters", R"(a\u0001b\u0007c\u001bd\u007fe)",
         "a\x01"
         "b\x07"
         "c\x1b"
         "d\x7f"
         "e"},
        {"line breaks inside", R"(uno\r\ndue\n\rtre)", "uno\r\ndue\n\rtre"},
        {"markup", "</td></tr><script>&amp;\\\"", "</td></tr><script>&amp;\""},
        {"250 bytes", QByteArray(250, 'x'), bytesLong(250, 'x')},
        {"255 bytes", QByteArray(255, 'y'), bytesLong(255, 'y')},
        {"255 accented bytes", QString(127, u'è').toUtf8() + 'z', QString(127, u'è') + 'z'},
        {"not in Windows-1252", "Ελληνικά 日本 😀 ok", "???????? ?? ? ok"},
        {"Windows-1252 outside Latin-1", "€ ‚ „ … † ‡ ‰ Š Œ Ž ‘ ’ “ ” • – — ˜ ™ š œ ž Ÿ",
         "€ ‚ „ … † ‡ ‰ Š Œ Ž ‘ ’ “ ” • – — ˜ ™ š œ ž Ÿ"},
        {"lone surrogate escape", R"(a\ud800b)", "a?b"},
        {"invalid UTF-8",
         "a\xff\xfe"
         "b",
         QString()},
        {"overlong solidus",
         "a\xc0\xaf"
         "b",
         QString()},
        {"UTF-8 of a surrogate",
         "a\xed\xa0\x80"
         "b",
         QString()},
        {"cut UTF-8 sequence", "a\xe2\x82", QString()},
    };
    return texts;
}

} // namespace

class TestHostileInput : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_sandbox;
    QString program() const { return m_sandbox.filePath(Program); }
    QString outside() const { return m_sandbox.filePath("Fuori/"); }

private slots:
    void init()
    {
        QDir(program()).removeRecursively();
        QVERIFY(QDir().mkpath(program()) && QDir().mkpath(outside()));
        QVERIFY(FileBytes::write(outside() + "intatto.txt", "non toccare"));
    }

    // A name is refused, or it becomes an album directly in the program folder, listed
    // under its own name, whose cards keep their photos whatever their position.
    void albumNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("solidus") << "a/b" << false;
        QTest::newRow("way up") << "../Fuori/x" << false;
        QTest::newRow("way up, Windows") << "..\\Fuori\\x" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("line feed") << "a\nb" << false;
        QTest::newRow("escape") << "\x1b[31m" << false;
        QTest::newRow("NEL") << QString::fromUtf16(u"a\u0085b") << false;
        QTest::newRow("markup and quotes") << "a<b>&\"c'|*?:" << true;
        QTest::newRow("leading dot") << ".nascosto" << true;
        QTest::newRow("not in Windows-1252") << "Ελληνικά 日本 😀" << true;
        QTest::newRow("Windows-1252 letters") << "Città € ñ" << true;
        // The longest file the album makes is the photo of a card at the largest position:
        // "<name>_Foto_9223372036854775807.jpg", which must fit in 255 bytes.
        QTest::newRow("226 bytes") << bytesLong(226) << true;
        QTest::newRow("227 bytes") << bytesLong(227) << false;
        QTest::newRow("250 bytes") << bytesLong(250) << false;
        QTest::newRow("255 bytes") << bytesLong(255) << false;
        QTest::newRow("113 accented") << QString(113, u'è') << true;
        QTest::newRow("114 accented") << QString(114, u'è') << false;
    }
    void albumNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(AlbumNaming::check(name) == AlbumNaming::Problem::None, accepted);
        if (!accepted)
            return;

        const QMap<QString, QByteArray> before = snapshot(m_sandbox.path());
        const QString album = program() + AlbumNaming::fileName(name);
        AlbumCatalogue::createEmpty(album);
        QCOMPARE(QFileInfo(album).absolutePath() + '/', program());
        QVERIFY(AlbumCatalogue::albumFiles(program()).contains(AlbumNaming::fileName(name)));
        QVERIFY(AlbumCatalogue::isNameInUse(program(), name));

        AlbumFile(album).append(GeneratedCards::card({u'H', 1}));
        const Photo photo = Photo::fromJpegBytes(FileVersions::photoPictures()[1]);
        for (const qint64 position : {qint64(1), std::numeric_limits<qint64>::max()}) {
            QVERIFY2(PhotoStore::writePhoto(photo, program(), name, position),
                     qPrintable(QStringLiteral("photo of card %1").arg(position)));
            QCOMPARE(PhotoStore::readPhoto(program(), name, position).jpegBytes(),
                     photo.jpegBytes());
            QCOMPARE(QFileInfo(PhotoStore::photoPath(program(), name, position)).absolutePath(),
                     PhotoStore::photoFolder(program()));
        }
        // Its printed sheet names the album.
        const QString sheet = program() + "scheda.pdf";
        const ToolProcess::Finished printed = ToolProcess::run({"sheet", album, "1", sheet});
        QVERIFY2(printed.code == 0, printed.errors.constData());
        checkPdf(sheet);

        QCOMPARE(changedOutsideProgram(before, snapshot(m_sandbox.path())), QStringList());
    }

    // A chosen document is copied into the attachment folder under a name the card keeps
    // exactly, so the card finds it again; or it is refused, saying why, and nothing is copied.
    void attachmentNames_data()
    {
        QTest::addColumn<QByteArray>("fileName"); // as the file system holds it
        QTest::addColumn<QString>("storedAs");    // in the attachment folder; empty: refused
        QTest::addColumn<QString>("reason");
        QTest::newRow("way up, Windows") << QByteArray("..\\..\\unins000.dll") << "unins000.dll"
                                         << "";
        QTest::newRow("control character") << QByteArray("a\x01"
                                                         "b.pdf")
                                           << "a\x01"
                                              "b.pdf"
                                           << "";
        QTest::newRow("blanks around") << QByteArray("  nota.pdf  ") << "nota.pdf"
                                       << "";
        QTest::newRow("markup") << QByteArray("<b>&amp;.pdf") << "<b>&amp;.pdf"
                                << "";
        QTest::newRow("250 bytes") << QByteArray(246, 'a') + ".pdf" << bytesLong(246) + ".pdf"
                                   << "";
        QTest::newRow("Windows-1252 letters") << QByteArray("perché €.pdf") << "perché €.pdf"
                                              << "";
        QTest::newRow("251 bytes") << QByteArray(247, 'a') + ".pdf"
                                   << ""
                                   << "più lungo di 250";
        QTest::newRow("255 bytes") << QByteArray(251, 'a') + ".pdf"
                                   << ""
                                   << "più lungo di 250";
        QTest::newRow("not in Windows-1252") << QByteArray("Δοκιμή.pdf") << ""
                                             << "caratteri che la scheda non può conservare";
        // The file dialog cannot name it exactly: the text holds a replacement character.
        QTest::newRow("invalid UTF-8") << QByteArray("doc\xff.pdf") << ""
                                       << "caratteri che la scheda non può conservare";
    }
    void attachmentNames()
    {
        QFETCH(QByteArray, fileName);
        QFETCH(QString, storedAs);
        QFETCH(QString, reason);
        const QString chosenFolder = m_sandbox.filePath("Scelti/");
        QDir(chosenFolder).removeRecursively();
        QVERIFY(QDir().mkpath(chosenFolder));
        const QByteArray chosen = QFile::encodeName(chosenFolder) + fileName;
        const int descriptor = ::open(chosen.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(descriptor >= 0);
        QCOMPARE(::write(descriptor, "documento", 9), ssize_t(9));
        ::close(descriptor);

        const QMap<QString, QByteArray> before = snapshot(m_sandbox.path());
        // The file dialog hands the path over as text.
        const AttachmentCopy copy(program(), QFile::decodeName(chosen));
        try {
            copy.copy();
            QVERIFY2(!storedAs.isEmpty(), "copied");
        } catch (const IoError& error) {
            QVERIFY2(storedAs.isEmpty(), error.what());
            QVERIFY2(QString::fromUtf8(error.what()).contains(reason), error.what());
        }
        const QStringList attached =
            QDir(PhotoStore::attachmentFolder(program())).entryList(QDir::Files | QDir::Hidden);
        if (storedAs.isEmpty()) {
            QCOMPARE(attached, QStringList());
        } else {
            QCOMPARE(attached, QStringList{storedAs});
            // The card keeps the name in its record; read back, it names the same file.
            TScheda card;
            card.setText(SchedaField::File01, copy.name());
            const QString path =
                PhotoStore::attachmentPath(program(), card.text(SchedaField::File01));
            QCOMPARE(FileBytes::read(path), QByteArray("documento"));
        }
        QCOMPARE(changedOutsideProgram(before, snapshot(m_sandbox.path())), QStringList());
        // A name that is no text can only be removed by its bytes.
        QCOMPARE(::unlink(chosen.constData()), 0);
    }

    // Every field of a card given the same text: the tool refuses the line with a reason,
    // or stores each field as the code page holds it, cut to the field's size.
    void cardTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        for (const HostileText& text : hostileTexts())
            QTest::newRow(text.label) << text.json << text.expected;
    }
    void cardTexts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        const QString album = program() + "Testi.alb";
        AlbumFile(album).close();
        const ToolProcess::Finished appended = ToolProcess::run({"append", album}, cardLine(json));
        if (expected.isEmpty()) {
            QCOMPARE(appended.code, 1);
            QVERIFY2(appended.errors.contains("riga 1: JSON non valido"),
                     appended.errors.constData());
            QCOMPARE(QFileInfo(album).size(), 0);
            return;
        }
        QVERIFY2(appended.code == 0, appended.errors.constData());
        const ToolProcess::Finished dumped = ToolProcess::run({"dump", album});
        QCOMPARE(dumped.code, 0);
        const QJsonObject card = QJsonDocument::fromJson(dumped.output).object();
        for (const SchedaFieldLayout& field : TScheda::layout()) {
            // The record holds the first N bytes of the text in the code page, here one byte
            // per character, and reads back trimmed.
            QCOMPARE(card.value(QLatin1String(field.name)).toString(),
                     TextRules::trimmed(expected.left(field.maxBytes)));
        }
    }

    // An album of all those texts still gives a well-formed export and printable PDFs.
    void outputsStayWellFormed()
    {
        const QString album = program() + "Testi.alb";
        AlbumFile(album).close();
        QByteArray input;
        int cards = 0;
        for (const HostileText& text : hostileTexts()) {
            if (!text.expected.isEmpty()) {
                input += cardLine(text.json) + '\n';
                ++cards;
            }
        }
        const QMap<QString, QByteArray> before = snapshot(m_sandbox.path());
        QCOMPARE(ToolProcess::run({"append", album}, input).code, 0);

        const QString sheet = program() + "Album_Fotografico.xls";
        const ToolProcess::Finished exported = ToolProcess::run({"export", album, sheet});
        QVERIFY2(exported.code == 0, exported.errors.constData());
        checkExport(FileBytes::read(sheet), cards);

        for (int position = 1; position <= cards; ++position) {
            const QString pdf = program() + QStringLiteral("scheda%1.pdf").arg(position);
            const ToolProcess::Finished printed =
                ToolProcess::run({"sheet", album, QString::number(position), pdf});
            QVERIFY2(printed.code == 0, printed.errors.constData());
            checkPdf(pdf);
        }
        const AlbumSearch::Result hits = AlbumSearch::run(album, {});
        QCOMPARE(hits.lines.size(), cards);
        const QString summary = program() + "riepilogo.pdf";
        SummaryReport::renderPdf(hits.lines, summary);
        checkPdf(summary);
        QCOMPARE(changedOutsideProgram(before, snapshot(m_sandbox.path())), QStringList());
    }
};

QTEST_MAIN(TestHostileInput)
#include "tst_HostileInput.moc"
