/*
 * Qt Test checks that opens each window of the program over a test folder and walks its
 * accessibility tree the way a screen reader would. They check three things: every interactive
 * control carries a name; the editor's command pictures are pressable buttons named by their
 * command texts; and pressing a link or picture through accessibility does what a click does. Each
 * row builds a fresh Program. An Opening then either presents one of WindowSet's long-lived
 * windows or makes a dialog owned through a unique_ptr. cleanup hides everything and fails if
 * anything is still shown.
 */
#include "app/WindowSet.h"
#include "catalogue/ui/TfrmApriAlbum.h"
#include "catalogue/ui/TfrmCreaAlbum.h"
#include "editor/ui/AlbumLayout.h"
#include "editor/ui/TfrmAlbum.h"
#include "editor/ui/TfrmAllegaCartella.h"
#include "editor/ui/TfrmCalendario.h"
#include "editor/ui/TfrmZoom.h"
#include "outputs/ui/TfrmAnteprimaAlbum.h"
#include "outputs/ui/TfrmExpAlbum.h"
#include "outputs/ui/TfrmSlideshow_Album.h"
#include "outputs/ui/TfrmStampaAlbum.h"
#include "report/ReportFixtures.h"
#include "report/ui/ReportPreview.h"
#include "search/ui/TfrmTrovaAlbum.h"
#include "security/ui/TfrmCambiaPassword.h"
#include "security/ui/TfrmPassword.h"
#include "shell/ui/TfrmAvvio.h"
#include "shell/ui/TfrmGuida.h"
#include "shell/ui/TfrmInfo.h"
#include "shell/ui/TfrmSplash.h"
#include "support/FileBytes.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Never ticks: the slideshow stays on its first picture.
class StoppedTimer : public SlideTimer
{
public:
    // No callback is kept and start does nothing, so nothing ever asks the slideshow to move on,
    // and its controls stay as first laid out.
    void onTimeout(std::function<void()>) override {}
    void start(std::chrono::milliseconds) override {}
    void stop() override {}
    bool isActive() const override { return false; }
};

// The program folder with one album of one card, and the six long-lived windows.
struct Program
{
    Program()
    {
        // A zero-filled card with only the title set. Its bytes become the whole album file.
        TScheda card;
        card.setText(SchedaField::Titolo, "Tramonto");
        FileBytes::write(album(), card.bytes());
        // The editor window is set to this album here, before any test presents it, so rows that
        // show the editor find it on this file.
        windows.album().setAlbum(album(), "Viaggi");
    }
    QString album() const { return env.path("Viaggi.alb"); }

    // env is declared before windows: members are built in declaration order and windows is made
    // from env.context, so env must exist first; destruction runs in the reverse order.
    TestEnvironment env;
    WindowSet windows{env.context};
};

// Shows a window of the program and returns it; a dialog is made, owned by the test.
using Opening = std::function<QWidget*(Program&, std::unique_ptr<QWidget>& made)>;

// Takes a pointer to a WindowSet getter, so a row can name any long-lived window. WindowSet owns
// the window, so made stays empty.
template <typename Window> Opening persistent(Window& (WindowSet::*window)() const)
{
    return [window](Program& program, std::unique_ptr<QWidget>&) {
        Window& shown = (program.windows.*window)();
        shown.present();
        return &shown;
    };
}

Opening dialog(std::function<QWidget*(Program&)> make)
{
    // made takes ownership before show, so the dialog is deleted when the test's unique_ptr goes
    // out of scope, even when a check fails early.
    return [make](Program& program, std::unique_ptr<QWidget>& made) {
        made.reset(make(program));
        made->show();
        return made.get();
    };
}

// Card texts with only a title, handed to the print and preview dialogs, which need a card to
// show.
CardTexts someCard()
{
    CardTexts texts;
    CardFields::at(texts, SchedaField::Titolo) = "Tramonto";
    return texts;
}

QString roleName(QAccessible::Role role)
{
    // Words for failure messages only. Any role not listed prints as its enum value in base 16.
    switch (role) {
    case QAccessible::Button:
        return "pulsante";
    case QAccessible::Link:
        return "collegamento";
    case QAccessible::EditableText:
        return "campo";
    case QAccessible::List:
        return "elenco";
    case QAccessible::Table:
        return "tabella";
    case QAccessible::ComboBox:
        return "casella combinata";
    default:
        return QString::number(role, 16);
    }
}

// The controls a user works: each must be named for a screen reader to tell them apart.
bool isInteractive(QAccessible::Role role)
{
    // Roles not listed here, such as static text, pictures and groupings, are not required to
    // carry a name.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Link:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::HotkeyField:
        return true;
    default:
        return false;
    }
}

// A picture or text that the mouse clicks: it shows the hand cursor.
bool looksClickable(const QObject* object)
{
    // WA_SetCursor is set only for a widget given a cursor of its own. A child that merely
    // inherits a parent's hand cursor is not counted.
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->testAttribute(Qt::WA_SetCursor) &&
           widget->cursor().shape() == Qt::PointingHandCursor;
}

// One stop of the walk: the object name (empty when the interface has no QObject), the role, the
// accessible Name text, and whether the press action is offered.
struct Control
{
    QString objectName;
    QAccessible::Role role;
    QString name;
    bool pressable;
};

// Every control on screen below the interface, as a screen reader meets them; what is
// hidden or has no size is not on screen.
void collect(QAccessibleInterface* node, QList<Control>& controls)
{
    // Depth first, parents before their children. A node skipped as invisible or sizeless has its
    // whole subtree skipped too, since the recursion happens only after the check.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible || child->rect().isEmpty())
            continue;
        const QAccessibleActionInterface* actions = child->actionInterface();
        const bool pressable =
            actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
        controls.append({child->object() ? child->object()->objectName() : QString(), child->role(),
                         child->text(QAccessible::Name), pressable});
        // A hand-cursor widget that presents neither as Button nor as Link is marked NoRole, which
        // everyControlIsNamed reports as a command nobody can find. Its children are still walked.
        if (looksClickable(child->object()) && child->role() != QAccessible::Button &&
            child->role() != QAccessible::Link)
            controls.last().role = QAccessible::NoRole; // a command nobody can find
        collect(child, controls);
    }
}

QList<Control> controlsOf(QWidget& window)
{
    // Lets queued show and layout events run first, so the visibility and rectangles read below
    // match the window as drawn.
    QApplication::processEvents();
    QList<Control> controls;
    collect(QAccessible::queryAccessibleInterface(&window), controls);
    return controls;
}

// Returns the first match in walk order, or nullptr when no control has that object name.
const Control* find(const QList<Control>& controls, const QString& objectName)
{
    for (const Control& control : controls)
        if (control.objectName == objectName)
            return &control;
    return nullptr;
}

} // namespace

// Lets QTest data columns carry an Opening, which is a std::function.
Q_DECLARE_METATYPE(Opening)

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // A window still shown after hiding fails the row, so no window carries over into the next
        // row's walk.
        hideAllWindows();
        QCOMPARE(visibleWindows(), QStringList());
    }

    // Every window, and for each a few controls the walk must meet among the named ones.
    void everyControlIsNamed_data()
    {
        // Each row pairs a way to open one window with object names that the walk must meet with
        // an interactive role.
        QTest::addColumn<Opening>("open");
        QTest::addColumn<QStringList>("met");
        QTest::newRow("login") << persistent(&WindowSet::password)
                               << QStringList{"txtPassword", "cmdOK", "btnCambiaPassword"};
        QTest::newRow("change password")
            << persistent(&WindowSet::cambiaPassword)
            << QStringList{"txtPasswordOld", "txtPasswordNew", "txtConferma", "cmdOK"};
        QTest::newRow("start") << persistent(&WindowSet::avvio)
                               << QStringList{"imgInfo", "imgCrea", "btnApri", "imgEsci"};
        QTest::newRow("create album") << persistent(&WindowSet::creaAlbum)
                                      << QStringList{"txtFile", "imgGuida", "btnApplica"};
        QTest::newRow("open album") << persistent(&WindowSet::apriAlbum)
                                    << QStringList{"lstFiles", "btnElimina", "btnApri"};
        QTest::newRow("card editor")
            << persistent(&WindowSet::album)
            << QStringList{"cmdNuovo", "btnZoomFoto", "txtTitolo", "txtData", "txtNote"};
        QTest::newRow("help") << dialog([](Program& p) -> QWidget* {
            return new TfrmGuida(nullptr, p.env.context);
        }) << QStringList{"txtGuida", "imgPDF", "lnkWeb", "btnChiudi"};
        QTest::newRow("about") << dialog([](Program& p) -> QWidget* {
            return new TfrmInfo(nullptr, p.env.context);
        }) << QStringList{"imgEmail", "lnkWeb", "btnChiudi"};
        QTest::newRow("splash") << dialog([](Program& p) -> QWidget* {
            return new TfrmSplash(nullptr, p.env.context);
        }) << QStringList{"imgWeb", "lnkWeb", "btnChiudi"};
        QTest::newRow("attach files") << dialog([](Program& p) -> QWidget* {
            return new TfrmAllegaCartella(nullptr, p.env.context, Opener::Album, {});
        }) << QStringList{"txtFile01", "imgCancella01", "btnSfoglia03", "txtDesc03", "btnApplica"};
        QTest::newRow("calendar") << dialog([](Program& p) -> QWidget* {
            return new TfrmCalendario(nullptr, p.env.dialogs, Opener::DataAlbum,
                                      QDate(2024, 7, 14));
        }) << QStringList{"calAppuntamenti", "btnImportaData"};
        QTest::newRow("zoom") << dialog([](Program& p) -> QWidget* {
            return new TfrmZoom(nullptr, p.env.screen, Photo());
        }) << QStringList{"imgFoto"};
        QTest::newRow("find, criteria") << dialog([](Program& p) -> QWidget* {
            return new TfrmTrovaAlbum(nullptr, p.env.context, p.album(), Opener::Album);
        }) << QStringList{"txtTitolo", "txtNote", "btnCerca"};
        // The search runs before show, so this window is checked already switched to its results.
        QTest::newRow("find, results") << dialog([](Program& p) -> QWidget* {
            auto* find = new TfrmTrovaAlbum(nullptr, p.env.context, p.album(), Opener::Album);
            control<QAbstractButton>(*find, "btnCerca")->click();
            return find;
        }) << QStringList{"txtTrova", "btnTrova", "lstRecords", "btnStampa"};
        QTest::newRow("export") << dialog([](Program& p) -> QWidget* {
            return new TfrmExpAlbum(nullptr, p.env.context, p.album());
        }) << QStringList{"cmdEsporta", "cmdGuida", "grdRecords"};
        QTest::newRow("card print") << dialog([](Program& p) -> QWidget* {
            return new TfrmStampaAlbum(&p.windows.album(), p.env.context, "Viaggi", someCard(),
                                       Photo());
        }) << QStringList{"btnAnnulla", "btnStampa"};
        QTest::newRow("card preview") << dialog([](Program& p) -> QWidget* {
            return new TfrmAnteprimaAlbum(&p.windows.album(), p.env.context, "Viaggi", someCard(),
                                          Photo());
        }) << QStringList{"btnAnnulla", "btnStampa"};
        QTest::newRow("print preview") << dialog([](Program& p) -> QWidget* {
            return new ReportPreview(nullptr, p.env.context, ReportFixtures::cardSheet());
        }) << QStringList{"cmbZoom"};
        // The stopped timer keeps the slideshow on its first picture while its controls are
        // walked.
        QTest::newRow("slideshow") << dialog([](Program& p) -> QWidget* {
            return new TfrmSlideshow_Album(nullptr, p.env.context, "Viaggi", p.album(),
                                           std::make_unique<StoppedTimer>());
        }) << QStringList{"imgFoto"};
    }
    // First, no command may be unfindable, and no interactive control may have a blank name; a
    // name of only whitespace counts as blank. Then each expected object name must be met on
    // screen with an interactive role. That catches a control the walk skipped as hidden, or one
    // that lost its role and so escaped the name check.
    void everyControlIsNamed()
    {
        QFETCH(Opening, open);
        QFETCH(QStringList, met);
        Program program;
        std::unique_ptr<QWidget> made;
        QWidget* window = open(program, made);
        QVERIFY(window->isVisible());

        const QList<Control> controls = controlsOf(*window);
        QStringList unnamed;
        for (const Control& control : controls) {
            if (control.role == QAccessible::NoRole)
                unnamed << control.objectName + " (un comando che non è un pulsante)";
            else if (isInteractive(control.role) && control.name.trimmed().isEmpty())
                unnamed << control.objectName + " (" + roleName(control.role) + ")";
        }
        // All offenders are gathered into one message, so a single run lists every unnamed
        // control.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        for (const QString& name : met) {
            const Control* control = find(controls, name);
            QVERIFY2(control, qPrintable("not met: " + name));
            QVERIFY2(isInteractive(control->role), qPrintable(name));
        }
    }

    // The editor's command pictures are buttons named with their status-line words, without
    // the key, that a screen reader can press; its edits carry their captions.
    void editorNamesItsCommandsAndFields()
    {
        Program program;
        TfrmAlbum& editor = program.windows.album();
        editor.present();
        const QList<Control> controls = controlsOf(editor);
        QStringList tree;
        for (const Control& control : controls)
            if (isInteractive(control.role))
                tree << roleName(control.role) + " «" + control.name + "» " + control.objectName;
        // Printed to the test log for reading only; nothing here is checked.
        qInfo().noquote() << "\n" + tree.join('\n');

        const QList<std::pair<const char*, EditorCommand>> commands{
            {"cmdNuovo", EditorCommand::Nuovo},
            {"cmdDuplica", EditorCommand::Duplica},
            {"cmdSalva", EditorCommand::Salva},
            {"cmdTrova", EditorCommand::Trova},
            {"cmdFile", EditorCommand::File},
            {"cmdAnteprima", EditorCommand::Anteprima},
            {"cmdStampa", EditorCommand::Stampa},
            {"cmdPrimo", EditorCommand::Primo},
            {"cmdIndietro", EditorCommand::Indietro},
            {"cmdAvanti", EditorCommand::Avanti},
            {"cmdUltimo", EditorCommand::Ultimo},
            {"cmdEsporta", EditorCommand::Esporta},
            {"cmdSlideshow", EditorCommand::Slideshow},
            {"cmdGuida", EditorCommand::Guida},
            {"cmdEsci", EditorCommand::Esci},
            {"btnCaricaFoto", EditorCommand::CaricaFoto},
            {"btnSalvaFoto", EditorCommand::SalvaFoto},
            {"btnCancFoto", EditorCommand::CancFoto},
            {"btnZoomFoto", EditorCommand::ZoomFoto},
            {"cmdProvini", EditorCommand::Provini},
        };
        // The list must cover every EditorCommand: a command added without a row here makes the
        // counts differ.
        QCOMPARE(commands.size(), qsizetype(EditorCommandCount));
        for (const auto& [objectName, command] : commands) {
            const Control* control = find(controls, objectName);
            QVERIFY2(control, objectName);
            QCOMPARE(control->role, QAccessible::Button);
            // The accessible name must equal the editor's own command text exactly.
            QCOMPARE(control->name, AlbumLayout::commandText(command));
            QVERIFY(!control->name.contains('('));
            QVERIFY2(control->pressable, objectName);
        }

        // Several captions differ from the record's field names (txtAccessori is "Destinatari:",
        // txtAbiti is "Genere fotografico:", txtTrucco is "Pubblicazioni:"), so the check is on
        // the words the user sees.
        const QList<std::pair<const char*, const char*>> fields{
            {"txtTitolo", "Titolo foto:"},       {"txtDescrizione", "Descrizione:"},
            {"txtData", "Data scatto:"},         {"txtFotocamera", "Fotocamera:"},
            {"txtLocation", "Location:"},        {"txtFotografo", "Fotografo:"},
            {"txtAccessori", "Destinatari:"},    {"txtFotoritocco", "Fotoritocco:"},
            {"txtAbiti", "Genere fotografico:"}, {"txtTrucco", "Pubblicazioni:"},
            {"txtGiudizio", "Giudizio:"},        {"txtNote", "Note:"},
        };
        for (const auto& [objectName, caption] : fields) {
            const Control* control = find(controls, objectName);
            QVERIFY2(control, objectName);
            QCOMPARE(control->role, QAccessible::EditableText);
            QCOMPARE(control->name, QString(caption));
        }
    }

    // Pressing a link or a command picture through accessibility does what a click does.
    void pressingWorksAsAClick_data()
    {
        QTest::addColumn<Opening>("open");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opened"); // what the shell was handed; empty: the window closes
        QTest::newRow("about, the address")
            << dialog([](Program& p) -> QWidget* { return new TfrmInfo(nullptr, p.env.context); })
            << "lnkWeb"
            << "mailto:";
        QTest::newRow("about, the icon beside it")
            << dialog([](Program& p) -> QWidget* { return new TfrmInfo(nullptr, p.env.context); })
            << "imgEmail"
            << "mailto:";
        QTest::newRow("splash, the site")
            << dialog([](Program& p) -> QWidget* { return new TfrmSplash(nullptr, p.env.context); })
            << "imgWeb"
            << "https://";
        QTest::newRow("start, the site banner") << persistent(&WindowSet::avvio) << "imgSito"
                                                << "https://";
        // An empty expectation means the press must close the window instead of handing anything
        // to the shell.
        QTest::newRow("zoom, the photo") << dialog([](Program& p) -> QWidget* {
            return new TfrmZoom(nullptr, p.env.screen, Photo());
        }) << "imgFoto" << QString();
    }
    void pressingWorksAsAClick()
    {
        QFETCH(Opening, open);
        QFETCH(QString, control);
        QFETCH(QString, opened);
        Program program;
        std::unique_ptr<QWidget> made;
        QWidget* window = open(program, made);
        // findChild searches all descendants by object name, not only direct children.
        QWidget* target = window->findChild<QWidget*>(control);
        QVERIFY(target);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(target);
        QVERIFY(node && node->actionInterface());
        // The press goes through the accessibility action, not a mouse event, the same path a
        // screen reader takes.
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // A button pressed so shows itself down for a moment before it clicks.
        if (opened.isEmpty()) {
            // QTRY_ macros keep processing events and retrying until the condition holds or their
            // timeout runs out.
            QTRY_VERIFY(!window->isVisible());
        } else {
            // Exactly one address handed to the shell: a press that acted twice fails here.
            QTRY_COMPARE(program.env.shell.opened.size(), 1);
            QVERIFY2(program.env.shell.opened[0].contains(opened),
                     qPrintable(program.env.shell.opened[0]));
        }
    }
};

// QTEST_MAIN makes the application object the widgets need and runs each private slot as a test,
// with its _data rows.
QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
