/*
 * Checks the naming and listing rules of the album catalogue. It covers which names AlbumNaming
 * accepts and why it refuses others, and how an album name comes from its file name. It also
 * covers the order and contents of the album list, the count sentence, which names are taken, and
 * which albums would share photo names. Each file-system test builds its own files in a temporary
 * folder. createEmpty must raise IoError with the path in its message, never replace a file and
 * leave nothing behind on failure.
 */
#include "CatalogueTesting.h"
#include "catalogue/AlbumCatalogue.h"
#include "catalogue/AlbumNaming.h"
#include "storage/IoError.h"
#include "support/FileBytes.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using AlbumNaming::Problem;

class TestAlbumCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void nameCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("plain") << "Vacanze 2023" << Problem::None;
        QTest::newRow("vertical bar") << "A|B" << Problem::None;
        // Only what could leave the folder or break the name is refused; characters Windows
        // forbids in file names pass.
        QTest::newRow("characters Windows refuses") << "a*b?c:d\"e<f>" << Problem::None;
        QTest::newRow("three dots") << "..." << Problem::None;
        QTest::newRow("leading dot") << ".nascosto" << Problem::None;
        // Any solidus or reverse solidus is refused, which also covers climbing to a parent
        // folder.
        QTest::newRow("solidus") << "a/b" << Problem::PathSeparator;
        QTest::newRow("parent folder") << "../fuori" << Problem::PathSeparator;
        QTest::newRow("reverse solidus") << "..\\fuori" << Problem::PathSeparator;
        QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3) << Problem::ControlCharacter;
        QTest::newRow("tab") << "a\tb" << Problem::ControlCharacter;
        // DEL (0x7F) and C1 controls such as U+0085 count as control characters, as well as those
        // below 0x20.
        QTest::newRow("DEL") << "a\x7f" << Problem::ControlCharacter;
        QTest::newRow("C1 control") << QString::fromUtf16(u"a\u0085b") << Problem::ControlCharacter;
        // "..." passes, but "." and ".." alone are refused.
        QTest::newRow("dot") << "." << Problem::DotName;
        QTest::newRow("dot dot") << ".." << Problem::DotName;
        // Every file name of the album takes at most 255 bytes in UTF-8, the longest being
        // the photo of its last possible card, "<name>_Foto_9223372036854775807.jpg".
        QTest::newRow("226 ASCII") << QString(226, u'a') << Problem::None;
        // The suffix "_Foto_" plus 19 digits plus ".jpg" takes 6 + 19 + 4 = 29 bytes, which leaves
        // 255 - 29 = 226 bytes for the name; 227 is one too many.
        QTest::newRow("227 ASCII") << QString(227, u'a') << Problem::TooLong;
        // 251 + 4 for ".alb" makes a 255-byte album file, but its last photo would need 251 + 29 =
        // 280 bytes.
        QTest::newRow("251 ASCII: its album file fits, its photos not")
            << QString(251, u'a') << Problem::TooLong;
        // è takes 2 bytes in UTF-8, so 113 × 2 = 226 fits and 114 × 2 = 228 does not.
        QTest::newRow("113 accented") << QString(113, u'\u00e8') << Problem::None;
        QTest::newRow("114 accented") << QString(114, u'\u00e8') << Problem::TooLong;
    }
    void nameCheck()
    {
        QFETCH(QString, name);
        QFETCH(Problem, problem);
        QCOMPARE(AlbumNaming::check(name), problem);
        // Only accepted names go on to the file check.
        if (problem == Problem::None) {
            // An accepted name always gives a file directly inside the program folder.
            QTemporaryDir folder;
            const QFileInfo file(folder.path() + u'/' + AlbumNaming::fileName(name));
            // The absolute path of the joined name must be the folder itself, so the file can land
            // neither above it nor in a subfolder.
            QCOMPARE(file.absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
            // ".alb" is appended to the name unchanged, with no trimming or case change.
            QCOMPARE(file.fileName(), name + ".alb");
        }
    }

    void albumNameIsFileNameLessFourCharacters_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("albumName");
        QTest::newRow("lower case") << "Vacanze.alb"
                                    << "Vacanze";
        QTest::newRow("upper case") << "Mare.ALB"
                                    << "Mare";
        QTest::newRow("inner dots") << "a.b.alb"
                                    << "a.b";
        // The last four characters are cut whatever their case, so ".alb" alone gives an empty
        // album name.
        QTest::newRow("extension only") << ".alb"
                                        << "";
    }
    void albumNameIsFileNameLessFourCharacters()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, albumName);
        QCOMPARE(AlbumNaming::albumNameOf(fileName), albumName);
    }

    void listOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("a-z case ignored") << "alpha.alb"
                                          << "Beta.alb";
        // a-z count as A-Z, so they come after '_' (0x5F) as capitals do.
        QTest::newRow("folded upwards") << "za.alb"
                                        << "Z_.alb";
        // Character codes, not the locale: an accented letter comes after every ASCII letter.
        QTest::newRow("code order") << "f.alb" << QString::fromUtf16(u"\u00e8.alb");
        // È (U+00C8) sorts before è (U+00E8) by code, and because folding covers only a-z they
        // stay distinct.
        QTest::newRow("accented not folded")
            << QString::fromUtf16(u"\u00c8.alb") << QString::fromUtf16(u"\u00e8.alb");
        // Equal once folded, the pair falls back to code order: 'A' (0x41) before 'a' (0x61).
        QTest::newRow("case tie") << "A.alb"
                                  << "a.alb";
    }
    void listOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(AlbumCatalogue::lessForList(first, second));
        // Checking both directions makes the order strict; two names the comparison treats as
        // equal would fail this line.
        QVERIFY(!AlbumCatalogue::lessForList(second, first));
    }

    void listsAlbumFilesOfTheFolderOnly()
    {
        QTemporaryDir folder;
        const QString root = folder.path() + u'/';
        // Among these, the list must skip other extensions, a longer suffix such as .alb.bak, and
        // a file named just alb. It must also skip an album in a subfolder and a folder named like
        // an album.
        for (const char* name : {"Beta.alb", "alpha.alb", "gamma.ALB", ".nascosto.alb", "za.alb",
                                 "Z_.alb", "note.txt", "copia.alb.bak", "alb"})
            QVERIFY(FileBytes::write(root + name, {}));
        QVERIFY(QDir(root).mkpath("sotto"));
        QVERIFY(FileBytes::write(root + "sotto/interno.alb", {}));
        QVERIFY(QDir(root).mkpath("cartella.alb"));

        // Hidden files are listed, and '.' (0x2E) sorts first. Once folded, za is ZA, which comes
        // before Z_ because 'A' (0x41) is below '_' (0x5F).
        const QStringList expected{".nascosto.alb", "alpha.alb", "Beta.alb",
                                   "gamma.ALB",     "za.alb",    "Z_.alb"};
        QCOMPARE(AlbumCatalogue::albumFiles(root), expected);
    }

    void listOfMissingFolderIsEmpty()
    {
        QTemporaryDir folder;
        // A folder that does not exist gives an empty list rather than an error.
        QCOMPARE(AlbumCatalogue::albumFiles(folder.path() + "/manca/"), QStringList());
    }

    void countText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "Sono stati creati 0 album fotografici.";
        QTest::newRow("one, no singular") << 1 << "Sono stati creati 1 album fotografici.";
        QTest::newRow("no grouping") << 1234 << "Sono stati creati 1234 album fotografici.";
    }
    void countText()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(AlbumCatalogue::countText(count), text);
    }

    void nameInUse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inUse");
        QTest::newRow("same file") << "Vacanze" << true;
        QTest::newRow("letter case differs") << "vacanze" << false;
        // The extension matches in any case, but the name must match exactly: "Mare" finds
        // Mare.ALB while "vacanze" misses Vacanze.alb. A folder named Cartella.alb also takes its
        // name.
        QTest::newRow("extension case differs") << "Mare" << true;
        QTest::newRow("folder of that name") << "Cartella" << true;
        QTest::newRow("free") << "Montagna" << false;
    }
    void nameInUse()
    {
        QFETCH(QString, name);
        QFETCH(bool, inUse);
        QTemporaryDir folder;
        const QString root = folder.path() + u'/';
        QVERIFY(FileBytes::write(root + "Vacanze.alb", {}));
        QVERIFY(FileBytes::write(root + "Mare.ALB", {}));
        QVERIFY(QDir(root).mkpath("Cartella.alb"));
        QCOMPARE(AlbumCatalogue::isNameInUse(root, name), inUse);
    }

    // Albums whose photos would take the same names: the name trimmed, the extension cut in
    // any letter case.
    void photoSharers_data()
    {
        QTest::addColumn<QString>("album");
        QTest::addColumn<QStringList>("sharers");
        QTest::newRow("itself only") << "Vacanze.alb" << QStringList();
        QTest::newRow("extension case") << "Mare.alb" << QStringList{"Mare.ALB"};
        // Blanks are trimmed around both names, and a file differing only in extension case counts
        // as a sharer.
        QTest::newRow("blanks around the other") << "Lago.alb" << QStringList{" Lago .alb"};
        QTest::newRow("blanks around this one") << "\tVacanze .alb" << QStringList{"Vacanze.alb"};
        // The album asked about need not exist itself; both files that trim to Monti are returned.
        QTest::newRow("several") << " Monti.alb" << QStringList{"Monti.Alb", "Monti.alb"};
        QTest::newRow("letter case of the name") << "vacanze.alb" << QStringList();
        QTest::newRow("inner blank") << "Va canze.alb" << QStringList();
        QTest::newRow("a folder is no album") << "Cartella.alb" << QStringList();
        QTest::newRow("free") << "Montagna.alb" << QStringList();
    }
    void photoSharers()
    {
        QFETCH(QString, album);
        QFETCH(QStringList, sharers);
        QTemporaryDir folder;
        const QString root = folder.path() + u'/';
        for (const char* name : {"Vacanze.alb", "Mare.ALB", " Lago .alb", "Monti.alb", "Monti.Alb"})
            QVERIFY(FileBytes::write(root + name, {}));
        // This folder trims to Cartella, yet the rows above expect it never to count as an album.
        QVERIFY(QDir(root).mkpath(" Cartella.alb"));
        QCOMPARE(AlbumCatalogue::photoSharers(root, album), sharers);
    }

    void createsEmptyFile()
    {
        QTemporaryDir folder;
        const QString path = folder.path() + "/Nuovo.alb";
        AlbumCatalogue::createEmpty(path);
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void createNeverReplacesAFile()
    {
        QTemporaryDir folder;
        const QString path = folder.path() + "/Vecchio.alb";
        // The file holds two cards' worth of bytes, so a replacement by an empty file would change
        // both its size and its content.
        const QByteArray cards(2 * 3548, 'x');
        QVERIFY(FileBytes::write(path, cards));
        QVERIFY_THROWS_EXCEPTION(IoError, AlbumCatalogue::createEmpty(path));
        // The file's bytes must come back identical.
        QCOMPARE(FileBytes::read(path), cards);
    }

    void createFailureNamesTheFile()
    {
        QTemporaryDir folder;
        // The folder manca is never created, so creating the file inside it fails.
        const QString path = folder.path() + "/manca/Nuovo.alb";
        try {
            AlbumCatalogue::createEmpty(path);
            QFAIL("no error raised");
        } catch (const IoError& error) {
            const QString text = QString::fromUtf8(error.what());
            // The message must start with "Attenzione: " and contain the full path; the text is
            // printed if either part is missing.
            QVERIFY2(text.startsWith("Attenzione: ") && text.contains(path), qPrintable(text));
        }
        // A failed create leaves no file behind.
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestAlbumCatalogue)
#include "tst_AlbumCatalogue.moc"
