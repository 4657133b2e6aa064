/*
 * Tests AttachmentCopy, which takes a program folder and a chosen document and copies the document
 * into Documenti_Allegati under that folder. name() and replacesExisting() answer before anything
 * is written, and copy() does the work, throwing IoError on failure. init gives each test its own
 * numbered root holding a program folder and a Documenti folder for the user's files. Failure
 * tests check that an earlier file or blocking entry is left exactly as it was.
 */
#include "editor/AttachmentCopy.h"
#include "storage/IoError.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestAttachmentCopy : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    // Helpers append names directly to this path, so it must end with a separator.
    QString m_program; // a fresh program folder for each test, with its trailing separator
    QString m_chosen;  // where the user's documents lie
    // Numbers each test's root folder; init increments it first, so the roots are 1, 2, 3 and so
    // on.
    int m_next = 0;

    QString attached(const QString& name) const { return m_program + "Documenti_Allegati/" + name; }
    // A file already in the attachment folder.
    void store(const QString& name, const QByteArray& bytes) const
    {
        QVERIFY(QDir().mkpath(m_program + "Documenti_Allegati"));
        QVERIFY(FileBytes::write(attached(name), bytes));
    }
    QStringList attachmentFolder() const
    {
        return QDir(m_program + "Documenti_Allegati").entryList(QDir::Files | QDir::Hidden);
    }
    // qFatal stands in for QVERIFY here, because QVERIFY returns void on failure and cannot be
    // used in a function that returns a path.
    QString document(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_chosen + name;
        if (!FileBytes::write(path, bytes))
            qFatal("cannot write the fixture document");
        return path;
    }

private slots:
    // QtTest calls this before every test slot. Only the Documenti folder is made; the program
    // folder is left for the code under test to create.
    void init()
    {
        const QString root = m_folder.filePath(QString::number(++m_next)) + '/';
        m_program = root + "Pellicora/";
        m_chosen = root + "Documenti/";
        QVERIFY(QDir().mkpath(m_chosen));
    }

    // Neither the program folder nor the attachment folder exists yet.
    void firstCopyCreatesTheFolders()
    {
        const QString chosen = document("contratto.pdf", "%PDF-1.4 contratto");
        const AttachmentCopy copy(m_program, chosen);
        QCOMPARE(copy.name(), QStringLiteral("contratto.pdf"));
        QVERIFY(!copy.replacesExisting());
        copy.copy();
        QCOMPARE(FileBytes::read(attached("contratto.pdf")), QByteArray("%PDF-1.4 contratto"));
        QCOMPARE(attachmentFolder(), QStringList{"contratto.pdf"});
        QCOMPARE(FileBytes::read(chosen), QByteArray("%PDF-1.4 contratto"));
    }

    void largeDocumentArrivesWhole()
    {
        // 3 MiB plus 17 bytes leaves a short final block for any chunk size that divides 3 MiB.
        // The pattern shifts every 4096 bytes, so a repeated or dropped chunk changes the result.
        QByteArray bytes(3 * 1024 * 1024 + 17, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + i / 4096);
        AttachmentCopy(m_program, document("scansione.tif", bytes)).copy();
        QCOMPARE(FileBytes::read(attached("scansione.tif")), bytes);
    }

    void sameNameReplacesTheStoredFile()
    {
        // The stored text is longer than the new one, so expecting exactly nuova also proves the
        // old file is truncated rather than partly overwritten.
        store("nota.txt", "vecchia nota, più lunga");
        const AttachmentCopy copy(m_program, document("nota.txt", "nuova"));
        QVERIFY(copy.replacesExisting());
        copy.copy();
        QCOMPARE(FileBytes::read(attached("nota.txt")), QByteArray("nuova"));
        QCOMPARE(attachmentFolder(), QStringList{"nota.txt"});
    }

    // A name that is a path on Windows names a file inside the folder, never beside it.
    void namesStayInsideTheFolder()
    {
        QVERIFY(QDir().mkpath(m_program));
        QVERIFY(FileBytes::write(m_program + "unins000.dll", "archivio password"));
        // On this platform the backslash is part of the file name, and name() reports it
        // unchanged. The copy still lands as unins000.dll inside Documenti_Allegati, and the file
        // with that name in the program folder keeps its content.
        const AttachmentCopy copy(m_program, document("..\\unins000.dll", "documento"));
        QCOMPARE(copy.name(), QStringLiteral("..\\unins000.dll"));
        QVERIFY(!copy.replacesExisting());
        copy.copy();
        QCOMPARE(FileBytes::read(attached("unins000.dll")), QByteArray("documento"));
        QCOMPARE(FileBytes::read(m_program + "unins000.dll"), QByteArray("archivio password"));

        // Nothing is left of the name but a way up: no copy at all.
        QVERIFY(QDir().mkpath(m_program + "Documenti_Allegati"));
        // Here only .. would remain of the name, so copy() throws and the program folder gains no
        // file.
        const AttachmentCopy upward(m_program, document("x\\..", "documento"));
        QVERIFY(!upward.replacesExisting());
        QVERIFY_THROWS_EXCEPTION(IoError, upward.copy());
        QCOMPARE(QDir(m_program).entryList(QDir::Files), QStringList{"unins000.dll"});
    }

    // The card keeps the name in its code page and in at most 250 bytes: a name it would
    // change could not find the document again, so the document is not attached at all.
    void namesTheCardCannotKeep_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Greek") << "Δοκιμή.pdf"
                               << "il nome del file contiene caratteri che la scheda non può "
                                  "conservare; rinominare il file";
        // 247 letters plus .pdf make 251 bytes, one over the limit.
        QTest::newRow("251 bytes") << QString(247, 'a') + ".pdf"
                                   << "il nome del file è più lungo di 250 caratteri, il massimo "
                                      "che la scheda conserva; rinominare il file";
    }
    // A file of the same name is planted first, yet replacesExisting is false for such names and
    // the planted file must survive. copy() runs a second time only to read the error text.
    void namesTheCardCannotKeep()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        store(name, "documento precedente");
        const AttachmentCopy copy(m_program, document(name, "nuovo"));
        QVERIFY(!copy.replacesExisting());
        QVERIFY_THROWS_EXCEPTION(IoError, copy.copy());
        try {
            copy.copy();
        } catch (const IoError& error) {
            QCOMPARE(QString::fromUtf8(error.what()), reason);
        }
        QCOMPARE(FileBytes::read(attached(name)), QByteArray("documento precedente"));
        QCOMPARE(attachmentFolder(), QStringList{name});
    }

    void failuresLeaveTheFolderAsItWas_data()
    {
        QTest::addColumn<QString>("source"); // empty: a document of the name below
        QTest::addColumn<bool>("folderBlocked");
        QTest::newRow("folder cannot be made") << QString() << true;
        QTest::newRow("chosen file gone") << "manca.pdf" << false;
        // Opens, then fails to read at the first byte.
        QTest::newRow("read fails midway") << "/proc/self/mem" << false;
    }
    // Three failures are tried: Documenti_Allegati being a regular file so the folder cannot be
    // made, a chosen file that is gone, and a source that opens but cannot be read. In each case
    // the folder or the earlier attachment must stay as it was.
    void failuresLeaveTheFolderAsItWas()
    {
        QFETCH(QString, source);
        QFETCH(bool, folderBlocked);
        // The attachment name comes from the source: /proc/self/mem gives mem and manca.pdf stays
        // manca.pdf, while the blocked-folder row writes a document called mem.
        const QString name =
            source.isEmpty() ? QStringLiteral("mem") : QFileInfo(source).fileName();
        if (folderBlocked) {
            QVERIFY(QDir().mkpath(m_program));
            QVERIFY(
                FileBytes::write(m_program + "Documenti_Allegati", "un file, non una cartella"));
        } else {
            store(name, "documento precedente");
        }
        // Absolute sources are used as given; the others are looked up among the user's documents.
        const QString chosen = source.isEmpty()         ? document(name, "nuovo")
                               : source.startsWith('/') ? source
                                                        : m_chosen + source;

        const AttachmentCopy copy(m_program, chosen);
        // replacesExisting is true only where an attachment of that name was stored; when the
        // folder is blocked there is nothing to replace.
        QCOMPARE(copy.replacesExisting(), !folderBlocked);
        QVERIFY_THROWS_EXCEPTION(IoError, copy.copy());
        if (folderBlocked) {
            QCOMPARE(FileBytes::read(m_program + "Documenti_Allegati"),
                     QByteArray("un file, non una cartella"));
        } else {
            QCOMPARE(FileBytes::read(attached(name)), QByteArray("documento precedente"));
            QCOMPARE(attachmentFolder(), QStringList{name});
        }
    }
};

QTEST_GUILESS_MAIN(TestAttachmentCopy)
#include "tst_AttachmentCopy.moc"
