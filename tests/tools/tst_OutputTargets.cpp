/*
 * Checks every command that writes an output file (sheet, summary, export) against every target
 * RefusedTargets lists. Each row gets a fresh folder with a one-card album and builds its target
 * there, and the folder is snapshot before the executable runs. The run must end with code 2,
 * report "impossibile scrivere il file" with the target's reason, print nothing on stdout and
 * leave the snapshot unchanged.
 */
#include "storage/TScheda.h"
#include "support/FileBytes.h"
#include "support/RefusedTargets.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Needed so Target can be a QTest data column and go through QFETCH.
Q_DECLARE_METATYPE(RefusedTargets::Target)

// Every command that writes a file refuses the same targets before it writes anything, for
// root as well: the target, the album and the rest of the folder stay as they were.
class TestOutputTargets : public QObject
{
    Q_OBJECT

private:
    // Replaced in init, so each row starts in a new directory; the old one is removed when the
    // pointer is reassigned.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString path(const QString& name) const { return m_folder->filePath(name); }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        TScheda card;
        card.setText(SchedaField::Titolo, "Gita al lago");
        QVERIFY(FileBytes::write(path("Viaggi.alb"), card.bytes()));
    }

    void refusedTargets_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<RefusedTargets::Target>("target");
        for (const char* command : {"sheet", "summary", "export"}) {
            for (const RefusedTargets::Target& target : RefusedTargets::all())
                QTest::addRow("%s, %s", command, qPrintable(target.kind)) << command << target;
        }
    }
    void refusedTargets()
    {
        QFETCH(QString, command);
        QFETCH(RefusedTargets::Target, target);
        // Some targets cannot be made here, such as device nodes without root's rights, so the row
        // is skipped instead of failed.
        if (!RefusedTargets::make(target, m_folder->path()))
            QSKIP("this target cannot be made here: a device node needs root's rights");
        const QStringList before = RefusedTargets::snapshot(m_folder->path());

        const QString album = path("Viaggi.alb");
        const QString output = path(target.name);
        QStringList arguments{command, album, output};
        // sheet takes a card number before the output, so "1" goes between the album and the
        // output.
        if (command == "sheet")
            arguments.insert(2, "1");
        QProcess tool;
        tool.start(PELLICORA_TOOL, arguments);
        // A FIFO nobody reads would keep a writer waiting.
        if (!tool.waitForFinished(20000)) {
            tool.kill();
            tool.waitForFinished();
            QFAIL("the command did not finish");
        }

        const QString errors = QString::fromUtf8(tool.readAllStandardError());
        QCOMPARE(tool.exitCode(), 2);
        QVERIFY2(errors.contains("impossibile scrivere il file " + output + ": " + target.reason),
                 qPrintable(errors));
        QCOMPARE(tool.readAllStandardOutput(), QByteArray());
        QCOMPARE(RefusedTargets::snapshot(m_folder->path()), before);
    }
};

QTEST_GUILESS_MAIN(TestOutputTargets)
#include "tst_OutputTargets.moc"
