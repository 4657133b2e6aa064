#include "AlbumFixture.h"
#include "storage/TScheda.h"
#include "support/FileBytes.h"
#include "tools/AlbumTool.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Outcome
{
    int code;
    QByteArray output;
    QByteArray errors;
};

Outcome runTool(const QStringList& arguments, const QByteArray& input = {})
{
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    const int code = AlbumTool(in, out, err).run(arguments);
    return {code, out.data(), err.data()};
}

QJsonObject parsed(const QByteArray& line)
{
    return QJsonDocument::fromJson(line).object();
}

// The length byte and text bytes of every field: what a reader looks at.
QList<QByteArray> fieldTexts(const QByteArray& record)
{
    QList<QByteArray> texts;
    for (const SchedaFieldLayout& field : TScheda::layout())
        texts += record.mid(field.offset, 1 + uchar(record[field.offset]));
    return texts;
}

} // namespace

class TestAlbumTool : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString album() const { return m_folder.filePath("Album.alb"); }

private slots:
    void init()
    {
        QFile::remove(album());
        QFile::remove(m_folder.filePath("Copia.alb"));
    }

    void info_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("empty") << QByteArray()
                               << QByteArray("schede: 0\nbyte: 0\nrecord parziale: no\n");
        QTest::newRow("partial record")
            << handMadeAlbum() << QByteArray("schede: 2\nbyte: 7196\nrecord parziale: sì\n");
    }
    void info()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, report);
        QVERIFY(FileBytes::write(album(), content));
        const Outcome outcome = runTool({"info", album()});
        QCOMPARE(outcome.code, 0);
        QCOMPARE(outcome.output, report);
        QCOMPARE(outcome.errors, QByteArray());
    }

    void dumpShowsCardsAsTheEditorDoes()
    {
        QVERIFY(FileBytes::write(album(), handMadeAlbum()));
        const Outcome outcome = runTool({"dump", album()});
        QCOMPARE(outcome.code, 0);
        const QList<QByteArray> lines = outcome.output.split('\n');
        QCOMPARE(lines.size(), 3); // two cards and the end of the last line
        QCOMPARE(lines[0], QByteArray(handMadeFirstLine));
        QCOMPARE(lines[2], QByteArray());

        const QJsonObject second = parsed(lines[1]);
        QCOMPARE(second.value("position").toInt(), 2);
        const QString title = second.value("Titolo").toString();
        QCOMPARE(title.size(), 64);
        QVERIFY(title.startsWith(QString::fromUtf16(u"\u20ac\u0081\u201a")));
        QVERIFY(title.endsWith(QString::fromUtf16(u"\u00be\u00bf")));
        QString latin;
        for (char16_t c = 0xc0; c <= 0xff; ++c)
            latin += QChar(c);
        QCOMPARE(second.value("Descrizione").toString(), latin);
    }

    void dumpedCardsAppendBackToTheSameText()
    {
        const QByteArray original = handMadeAlbum();
        QVERIFY(FileBytes::write(album(), original));
        const QString copy = m_folder.filePath("Copia.alb");
        QVERIFY(FileBytes::write(copy, {}));
        const Outcome appended = runTool({"append", copy}, runTool({"dump", album()}).output);
        QCOMPARE(appended.code, 0);
        QCOMPARE(appended.output, QByteArray("1\n2\n"));
        const QByteArray result = FileBytes::read(copy);
        QCOMPARE(result.size(), 2 * TScheda::Size);
        for (int card = 0; card < 2; ++card) {
            QList<QByteArray> expected = fieldTexts(original.mid(card * TScheda::Size));
            const QList<QByteArray> actual = fieldTexts(result.mid(card * TScheda::Size));
            // Blanks stored around a text are not shown, so they are not written back.
            if (card == 0)
                expected[17] = QByteArray::fromHex("04 66696e65");
            QCOMPARE(actual, expected);
        }
    }

    void appendAddsCardsAndLeavesOthersUnchanged()
    {
        const QByteArray original = handMadeAlbum().left(2 * TScheda::Size);
        QVERIFY(FileBytes::write(album(), original));
        const QByteArray input =
            QString::fromUtf16(u"{\"position\":99,\"Titolo\":\"  \u0141\u00f3d\u017a, il mare "
                               u"\",\"Data\":\"03/04/2025\",\"Desc01\":\"x\"}")
                .toUtf8() +
            "\n\n"
            R"({"Note":"solo note"})"
            "\n";
        const Outcome outcome = runTool({"append", album()}, input);
        QCOMPARE(outcome.code, 0);
        QCOMPARE(outcome.output, QByteArray("3\n4\n"));
        const QByteArray result = FileBytes::read(album());
        QCOMPARE(result.size(), 4 * TScheda::Size);
        QCOMPARE(result.left(2 * TScheda::Size), original);
        // Encoded as the editor saves: trimmed, best fit, zero bytes after the text.
        QCOMPARE(result.mid(2 * TScheda::Size, 16).toHex(' '),
                 QByteArray("0d 4c f3 64 7a 2c 20 69 6c 20 6d 61 72 65 00 00"));

        const QList<QByteArray> lines = runTool({"dump", album()}).output.split('\n');
        const QJsonObject third = parsed(lines[2]);
        QCOMPARE(third.value("position").toInt(), 3);
        QCOMPARE(third.value("Titolo").toString(), QString::fromUtf16(u"L\u00f3dz, il mare"));
        QCOMPARE(third.value("Data").toString(), QString("03/04/2025"));
        QCOMPARE(third.value("Desc01").toString(), QString("x"));
        QCOMPARE(third.value("Desc02").toString(), QString());
        const QJsonObject fourth = parsed(lines[3]);
        QCOMPARE(fourth.value("Note").toString(), QString("solo note"));
        QCOMPARE(fourth.value("Titolo").toString(), QString());
    }

    void malformedInputAppendsNothing_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("reported");
        const QByteArray good = R"({"Titolo":"buona"})";
        QTest::newRow("not JSON") << good + "\n\n{oops\n" << QByteArray("riga 3:");
        QTest::newRow("array") << QByteArray(R"(["Titolo"])") << QByteArray("riga 1:");
        QTest::newRow("number value") << good + "\n" + R"({"Titolo":3})" << QByteArray("riga 2:");
        QTest::newRow("null value") << good + "\n" + R"({"Note":null})" << QByteArray("riga 2:");
        QTest::newRow("unknown key") << good + "\n" + R"({"titolo":"a"})" << QByteArray("riga 2:");
        QTest::newRow("two objects on a line") << good + good << QByteArray("riga 1:");
    }
    void malformedInputAppendsNothing()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, reported);
        QVERIFY(FileBytes::write(album(), handMadeAlbum()));
        const Outcome outcome = runTool({"append", album()}, input);
        QCOMPARE(outcome.code, 1);
        QCOMPARE(outcome.output, QByteArray());
        QVERIFY2(outcome.errors.contains(reported), outcome.errors.constData());
        QCOMPARE(FileBytes::read(album()), handMadeAlbum());
    }

    void failuresCreateNoFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("reported");
        for (const char* command : {"info", "dump", "append"}) {
            QTest::addRow("%s, missing file", command)
                << command << "Nuovo.alb" << QByteArray("Nuovo.alb");
            QTest::addRow("%s, missing folder", command)
                << command << "manca/Nuovo.alb" << QByteArray("manca/Nuovo.alb");
            QTest::addRow("%s, a folder", command)
                << command << "cartella.alb" << QByteArray("cartella.alb");
        }
    }
    void failuresCreateNoFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QByteArray, reported);
        QVERIFY(QDir(m_folder.path()).mkpath("cartella.alb"));
        const QString path = m_folder.filePath(name);
        const Outcome outcome = runTool({command, path}, R"({"Titolo":"a"})");
        QCOMPARE(outcome.code, 1);
        QCOMPARE(outcome.output, QByteArray());
        QCOMPARE(outcome.errors.count('\n'), 1);
        QVERIFY2(outcome.errors.contains(reported), outcome.errors.constData());
        QVERIFY(!QFileInfo(path).isFile());
    }

    void appendExplainsHowAlbumsAreMade()
    {
        const Outcome outcome = runTool({"append", album()}, R"({"Titolo":"a"})");
        QVERIFY2(outcome.errors.contains("Crea nuovo album fotografico"),
                 outcome.errors.constData());
    }

    void wrongUse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("no album") << QStringList{"info"};
        QTest::newRow("unknown command") << QStringList{"elimina", "Album.alb"};
        QTest::newRow("too many") << QStringList{"dump", "Album.alb", "altro"};
    }
    void wrongUse()
    {
        QFETCH(QStringList, arguments);
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder.path()));
        const Outcome outcome = runTool(arguments);
        QDir::setCurrent(current);
        QCOMPARE(outcome.code, 2);
        QCOMPARE(outcome.output, QByteArray());
        QCOMPARE(outcome.errors.count('\n'), 1);
        QVERIFY(outcome.errors.contains("uso: pellicora-tool"));
        QVERIFY(!QFile::exists(album()));
    }

    void helpTellsTheAppendRules()
    {
        const Outcome outcome = runTool({"--help"});
        QCOMPARE(outcome.code, 0);
        QVERIFY(outcome.output.contains("\"position\" è ignorata"));
        QVERIFY(outcome.output.contains("chiave sconosciuta è un errore"));
    }

    void executableUsesTheStandardStreams()
    {
        QVERIFY(FileBytes::write(album(), {}));
        QProcess process;
        process.start(PELLICORA_TOOL, {"append", album()});
        QVERIFY(process.waitForStarted());
        process.write(R"({"Titolo":"uno"})"
                      "\n");
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardOutput(), QByteArray("1\n"));

        process.start(PELLICORA_TOOL, {"info", m_folder.filePath("Nuovo.alb")});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().startsWith("pellicora-tool: "));
        QVERIFY(!QFile::exists(m_folder.filePath("Nuovo.alb")));
    }
};

QTEST_GUILESS_MAIN(TestAlbumTool)
#include "tst_AlbumTool.moc"
