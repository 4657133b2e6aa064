/*
 * Checks how FileDialogFilters::offer sets up a widget-based QFileDialog. An "every file" filter
 * written as *.* must still list names without a dot, and the first filter given must be the
 * active one. The captions must also appear in the type box unchanged and in their order. The list
 * helper opens a dialog on a folder, waits for its list view to fill, and collects the shown names
 * sorted.
 */
#include "app/FileDialogFilters.h"
#include "support/FileBytes.h"

#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

class TestFileDialogFilters : public QObject
{
    Q_OBJECT

private:
    // The names the dialog lists in folder under the filters.
    static void list(const QString& folder, const QStringList& filters, QStringList& names)
    {
        QFileDialog dialog;
        // The non-native dialog is needed because the helpers find its child widgets by the object
        // names listView and fileTypeCombo.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(folder);
        FileDialogFilters::offer(dialog, filters);
        dialog.show();
        const QListView* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
        // The file system model fills asynchronously, so this retries until at least one row
        // shows; a folder that never lists anything fails here.
        QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) > 0);
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names << view->model()->index(row, 0, view->rootIndex()).data().toString();
        names.sort();
        dialog.close();
    }

private slots:
    void everyFileFilterShowsNamesWithoutADot_data()
    {
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("every file")
            << QStringList{"Tutti i file (*.*)"} << QStringList{"README", "foto.jpg", "nota.txt"};
        QTest::newRow("pictures first")
            << QStringList{"Immagine JPEG (*.jpg)", "Tutti i file (*.*)"}
            << QStringList{"foto.jpg"};
    }
    void everyFileFilterShowsNamesWithoutADot()
    {
        QFETCH(QStringList, filters);
        QFETCH(QStringList, names);
        QTemporaryDir folder;
        for (const char* name : {"README", "foto.jpg", "nota.txt"})
            QVERIFY(FileBytes::write(folder.filePath(name), "x"));
        QStringList listed;
        list(folder.path(), filters, listed);
        QCOMPARE(listed, names);
    }

    // The captions stay exactly as the windows write them.
    void captionsAsWritten()
    {
        const QStringList filters{"Immagine JPEG (*.jpg)", "Tutti i file (*.*)"};
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        FileDialogFilters::offer(dialog, filters);
        const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QStringList shown;
        for (int index = 0; index < types->count(); ++index)
            shown << types->itemText(index);
        QCOMPARE(shown, filters);
        // The first caption is the selected one.
        QCOMPARE(types->currentIndex(), 0);
    }
};

QTEST_MAIN(TestFileDialogFilters)
#include "tst_FileDialogFilters.moc"
