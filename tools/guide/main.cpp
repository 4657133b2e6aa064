/*
 * Builds the user guide as a PDF. It first makes a throwaway program folder in a temporary
 * directory and fills it with sample albums, cards and photos. It then opens the program's windows
 * over that folder, pictures each one, and adds them to a GuideBook chapter by chapter before
 * writing the file. The order of steps matters: each album gets its cards only after the pictures
 * that must show it empty, and each dialog's fields are filled or its buttons clicked between its
 * two pictures. Every window shares one AppContext and one QuietServices, so they all see the same
 * sample data and the same screen size.
 */
#include "app/WindowSet.h"
#include "catalogue/ui/TfrmApriAlbum.h"
#include "catalogue/ui/TfrmCreaAlbum.h"
#include "editor/ui/EditorKeys.h"
#include "editor/ui/TfrmAlbum.h"
#include "editor/ui/TfrmAllegaCartella.h"
#include "editor/ui/TfrmCalendario.h"
#include "kit/AppContext.h"
#include "kit/Artwork.h"
#include "outputs/ui/TfrmExpAlbum.h"
#include "overview/ProviniModel.h"
#include "overview/ui/TfrmProvini.h"
#include "search/ui/TfrmTrovaAlbum.h"
#include "security/ui/TfrmCambiaPassword.h"
#include "security/ui/TfrmPassword.h"
#include "shell/ui/TfrmAvvio.h"
#include "shell/ui/TfrmGuida.h"
#include "shell/ui/TfrmInfo.h"
#include "shell/ui/TfrmSplash.h"
#include "storage/AlbumFile.h"
#include "storage/PhotoStore.h"
#include "storage/TScheda.h"
#include "tools/QuietServices.h"
#include "tools/guide/GuideBook.h"
#include "tools/guide/WindowPictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QTemporaryDir>
#include <array>
#include <cstdio>

// Writes the user guide, Guida.pdf, with pictures of the windows as this build draws them.
//   pellicora-guide OUTPUT.pdf   (run with QT_QPA_PLATFORM=offscreen where there is no display)

namespace {

using WindowPictures::designedClient;

// A few empty albums, so the open-album list has something to show.
void addSampleAlbums(const AppContext& context)
{
    // Opening a QFile for writing creates an empty file, or empties one that is already there. The
    // temporary QFile closes it at the end of the statement, which leaves four empty .alb files in
    // the data folder.
    for (const char* name : {"Matrimoni di parenti e amici", "Ritratti in studio",
                             "Vacanze al mare", "Vacanze in montagna"})
        QFile(context.dataPath(QString::fromUtf8(name) + QStringLiteral(".alb")))
            .open(QIODevice::WriteOnly);
}

// A few cards in one album, so the search and the export grid have rows to show.
void addSampleCards(const QString& albumPath)
{
    // One card's worth of UTF-8 text. Each field is copied into the SchedaField of the same
    // meaning; camera and clothing are the same for every card.
    struct Sample
    {
        const char* title;
        const char* date;
        const char* location;
        const char* photographer;
        const char* rating;
    };
    // Two of the five locations contain "Polignano", the text the search dialog looks for later,
    // so its result list has two rows.
    const Sample samples[] = {
        {"Alba sul molo", "12/07/2023", "Polignano a Mare", "Anna Rossi", "Ottima"},
        {"Barche in porto", "13/07/2023", "Monopoli", "Anna Rossi", "Buona"},
        {"Tramonto sugli scogli", "14/07/2023", "Polignano a Mare", "Luca Bianchi", "Ottima"},
        {"Bambini sulla spiaggia", "16/07/2023", "Torre Canne", "Luca Bianchi", "Discreta"},
        {"Pescatori al lavoro", "18/07/2023", "Savelletri", "Anna Rossi", "Buona"},
    };
    // The cards are gathered first and written with a single append to the album file.
    QList<TScheda> cards;
    for (const Sample& sample : samples) {
        TScheda card;
        card.setText(SchedaField::Titolo, QString::fromUtf8(sample.title));
        card.setText(SchedaField::Data, QString::fromUtf8(sample.date));
        card.setText(SchedaField::Location, QString::fromUtf8(sample.location));
        card.setText(SchedaField::Fotografo, QString::fromUtf8(sample.photographer));
        card.setText(SchedaField::Fotocamera, QStringLiteral("Reflex digitale"));
        card.setText(SchedaField::Abiti, QStringLiteral("Vacanze al mare"));
        card.setText(SchedaField::Giudizio, QString::fromUtf8(sample.rating));
        cards << card;
    }
    AlbumFile(albumPath).append(cards);
}

// The stops of a journey, one card each, for the overview.
const std::array<const char*, 12> TourStops = {
    "Alba sul molo",      "Trulli di Alberobello", "Faro di Otranto", "Mercato del pesce",
    "Castello Svevo",     "Grotta della Poesia",   "Ulivi secolari",  "Lungomare di Bari",
    "Porto di Gallipoli", "Cattedrale di Trani",   "Vendemmia",       "Ritorno a casa"};

// Gives the album one card per entry of TourStops: twelve cards, each with a stop as its title and
// Puglia as its location. addSamplePhotos is called with TourStops.size(), so each card has a
// photo with the same position.
void addTourCards(const QString& albumPath)
{
    QList<TScheda> cards;
    for (const char* stop : TourStops) {
        TScheda card;
        card.setText(SchedaField::Titolo, QString::fromUtf8(stop));
        card.setText(SchedaField::Location, QStringLiteral("Puglia"));
        cards << card;
    }
    AlbumFile(albumPath).append(cards);
}

// A photo for each card of the album: a sea view at a different hour each time.
void addSamplePhotos(const AppContext& context, const QString& albumName, std::size_t cards)
{
    // The photo folder must exist before any JPEG is saved into it.
    PhotoStore::ensurePhotoFolder(context.programFolder);
    // Positions start at 1, matching the card positions used by photoPath. For example, cards = 12
    // gives photos 1 through 12.
    for (int position = 1; position <= int(cards); ++position) {
        QImage photo(1200, 800, QImage::Format_RGB32);
        QPainter painter(&photo);
        // Spreads the sky colours around the hue circle. Position 1 gives hue 47; position 12
        // gives 564 % 360 = 204.
        const int hue = (position * 47) % 360;
        QLinearGradient sky(0, 0, 0, 480);
        sky.setColorAt(0, QColor::fromHsv(hue, 120, 240));
        sky.setColorAt(1, QColor::fromHsv((hue + 30) % 360, 60, 255));
        painter.fillRect(0, 0, 1200, 480, sky);
        // The sea's HSV value is 120 + 10 × position. With 12 photos it reaches 240, and it stays
        // within the 0–255 range only up to position 13.
        painter.fillRect(0, 480, 1200, 320, QColor::fromHsv(205, 160, 120 + position * 10));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 230, 150));
        // The sun moves right and down with each position. At position 12 its centre is at (1120,
        // 400), still inside the 1200 × 800 image.
        painter.drawEllipse(QPoint(100 + position * 85, 100 + position * 25), 70, 70);
        painter.setBrush(QColor(90, 70, 60));
        // The dark band along the sea grows by 60 pixels per position: 260 wide at position 1, 920
        // at position 12.
        painter.drawRect(0, 540, 200 + position * 60, 60);
        painter.end();
        // The photo's path depends on the program folder, the album name and the card position.
        // That is how the overview later finds the photo for each card.
        photo.save(PhotoStore::photoPath(context.programFolder, albumName, position), "JPEG");
    }
}

// The card editor's keys, one line each: the key, then what its command does.
QStringList editorKeys()
{
    // Builds one line per key in EditorKeys::all(): the key's name, an en dash, then the text of
    // the command it triggers. The chapter on shortcuts appends these lines after its own
    // paragraphs.
    QStringList lines;
    for (const EditorKey& key : EditorKeys::all())
        lines << QString::fromUtf8(key.name) + QStringLiteral(" – ") +
                     AlbumLayout::commandText(key.command);
    return lines;
}

// Pictures one of the main windows through its own present(), at the client size the windows are
// designed for. The lambda holds the window by reference, so the window must outlive the call.
template <typename Window> GuideBook::Figure persistent(Window& window, const QString& caption)
{
    return {WindowPictures::take(
                window, [&] { window.present(); }, designedClient),
            caption};
}

// Pictures a dialog at its fixed size, without running its modal loop, and pairs the picture with
// its caption.
GuideBook::Figure dialog(QWidget& window, const QString& caption)
{
    return {WindowPictures::take(window), caption};
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object is created first, because the windows below need it to exist.
    QApplication application(argc, argv);
    // Exit code 2 means the command line was wrong; 1 means the run itself failed; 0 means the PDF
    // was written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: pellicora-guide OUTPUT.pdf\n");
        return 2;
    }
    // The path is decoded from the local 8-bit encoding in which the shell passed it.
    const QString output = QString::fromLocal8Bit(argv[1]);

    // Every sample file lives under this folder. The folder is deleted when main returns, so it
    // must outlive every window and the PDF write.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "pellicora-guide: no temporary folder\n");
        return 1;
    }
    // The overview's thumbnails stay in the temporary folder, not in the user's cache.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.filePath(QStringLiteral("cache"))));
    // The screen the windows are designed for.
    QuietServices services(QSize(1016, 713));
    // The program folder is the temporary folder in native form with a separator appended. The
    // same services object fills all three service slots of the context.
    AppContext context{QDir::toNativeSeparators(folder.path()) + QDir::separator(), services,
                       services, services};
    // The sample albums are written before the window set is built over the context.
    addSampleAlbums(context);
    WindowSet windows(context);

    // The cover artwork is rendered from the SVG resource at 512 × 512.
    GuideBook book(Artwork::render(QStringLiteral(":/kit/art/pellicora.svg"), {512, 512}));

    // This chapter supplies its own paragraphs. The chapters that pass a HelpTopic instead give
    // only a topic next to their figures.
    book.addChapter(
        QStringLiteral("Accesso al programma"),
        {QStringLiteral("All'avvio Pellicora chiede la password di accesso: si digita nel campo "
                        "e si preme OK oppure Invio. La password non distingue tra lettere "
                        "maiuscole e minuscole; la prima password è fotogrammatico."),
         QStringLiteral("Il pulsante Cambia password apre la finestra in cui si indica la "
                        "vecchia password e, due volte, quella nuova; il tasto Invio passa da "
                        "un campo al successivo. Il pulsante Esci chiude il programma.")},
        {persistent(windows.password(), QStringLiteral("La finestra di accesso.")),
         persistent(windows.cambiaPassword(),
                    QStringLiteral("La finestra per cambiare la password."))});

    book.addChapter(
        QStringLiteral("La finestra di avvio"), HelpTopic::Avvio,
        {persistent(windows.avvio(), QStringLiteral("La finestra di avvio di Pellicora 5.0."))});

    book.addChapter(QStringLiteral("Creazione di un album fotografico"), HelpTopic::CreaAlbum,
                    {persistent(windows.creaAlbum(),
                                QStringLiteral("La finestra Creazione album fotografico."))});

    // The editor is pointed at "Vacanze al mare" while the album is still empty, so its picture
    // shows a blank card. The cards are added only later.
    TfrmAlbum& album = windows.album();
    album.setAlbum(context.dataPath(QStringLiteral("Vacanze al mare.alb")),
                   QStringLiteral("Vacanze al mare"));
    book.addChapter(
        QStringLiteral("Apertura e gestione di un album fotografico"), HelpTopic::GestioneAlbum,
        {persistent(windows.apriAlbum(),
                    QStringLiteral("La finestra Apertura album fotografico con l'elenco degli "
                                   "album creati.")),
         persistent(album,
                    QStringLiteral("La finestra Gestione album fotografico, pronta per una nuova "
                                   "scheda."))});

    // The attachment dialog gets three slots: two filled with a file name and a description, and
    // an empty third.
    TfrmAllegaCartella attach(
        nullptr, context, Opener::Album,
        {{{QStringLiteral("Contratto di servizio.pdf"),
           QStringLiteral("Contratto firmato con lo studio")},
          {QStringLiteral("Liberatoria.pdf"), QStringLiteral("Liberatoria della modella")},
          {}}});
    // A fixed date keeps the calendar picture the same whatever day the guide is built.
    TfrmCalendario calendar(nullptr, services, Opener::DataAlbum, QDate(2024, 7, 14));
    book.addChapter(
        QStringLiteral("Allegati e data della foto"),
        {QStringLiteral("Nella finestra Gestione album fotografico l'icona con la graffetta apre "
                        "la finestra Allega file, in cui si possono allegare alla scheda fino a "
                        "tre documenti, ciascuno con la sua descrizione. Il pulsante Sfoglia... "
                        "copia il file scelto nella cartella Documenti_Allegati del programma; se "
                        "lì c'è già un file con lo stesso nome, il programma chiede se "
                        "sostituirlo. Il pulsante Apri apre il documento con il programma "
                        "associato; la gomma toglie il file dalla scheda e lascia la descrizione. "
                        "Applica e chiudi riporta gli allegati nella scheda, che si salva poi con "
                        "il pulsante Salva; Annulla chiude la finestra senza cambiare la scheda."),
         QStringLiteral("La data dello scatto non si digita: si fa clic sul campo Data scatto e "
                        "si preme un tasto qualsiasi. Si apre la finestra Importazione data, con "
                        "il calendario sul giorno corrente: si sceglie il giorno e si preme "
                        "Importa, e la data compare nel campo nella forma gg/mm/aaaa. Annulla "
                        "lascia il campo com'era; i tasti Canc e Backspace lo svuotano.")},
        {dialog(attach, QStringLiteral("La finestra Allega file.")),
         dialog(calendar, QStringLiteral("La finestra Importazione data."))});

    // Text-only chapter: four paragraphs followed by the editor's key lines, with an empty figure
    // list.
    book.addChapter(
        QStringLiteral("Foto, tasti rapidi e trascinamento"),
        QStringList{
            QStringLiteral(
                "Il pulsante Carica foto carica nella scheda una foto in formato JPEG o Bitmap; "
                "si ottiene lo stesso trascinando il file della foto dalla cartella in cui si "
                "trova e rilasciandolo sulla foto della scheda. Se la foto contiene i dati EXIF "
                "della fotocamera, il campo Data scatto riceve la data dello scatto e il campo "
                "Fotocamera la marca e il modello, ma soltanto se sono vuoti: un campo già "
                "compilato non viene mai modificato. La barra di stato in basso dice quali campi "
                "sono stati presi dalla foto; come sempre, la scheda si salva in archivio con il "
                "pulsante Salva."),
            QStringLiteral(
                "Un intero servizio fotografico diventa un insieme di schede in una volta sola: "
                "con i tasti Ctrl+I si apre la finestra Importa foto come nuove schede, in cui "
                "si scelgono più foto insieme; in alternativa si trascinano sulla foto della "
                "scheda più file di foto, oppure una cartella, di cui si importano le foto che "
                "contiene direttamente (non quelle delle sue sottocartelle). Per ogni foto si "
                "aggiunge in fondo all'album una nuova scheda, con il nome del file come titolo "
                "e la data dello scatto e la fotocamera presi dai dati EXIF; le schede seguono "
                "l'ordine degli scatti, e le foto senza data vengono per ultime, in ordine di "
                "nome. Se l'importazione dura più di mezzo secondo compare una finestra con "
                "l'avanzamento, e il pulsante Annulla la ferma dopo la scheda in corso. Alla "
                "fine un messaggio dice quante schede sono state aggiunte e da quale posizione, "
                "ed elenca i file non importati con il motivo; la finestra mostra poi la prima "
                "delle nuove schede, come se ci si fosse arrivati con i pulsanti di "
                "scorrimento."),
            QStringLiteral(
                "Nella finestra Allega file un documento trascinato sul riquadro di uno dei tre "
                "allegati viene allegato come con il pulsante Sfoglia..., con la stessa domanda "
                "se nella cartella Documenti_Allegati c'è già un file con lo stesso nome. Ciò che "
                "non si può rilasciare, come una cartella o più file insieme, è rifiutato già "
                "mentre lo si trascina."),
            QStringLiteral("Nella finestra Gestione album fotografico ogni tasto rapido fa "
                           "esattamente ciò che fa il suo pulsante, anche quando il cursore si "
                           "trova nel campo Data scatto:")} +
            editorKeys(),
        {});

    // Now that the editor has been pictured empty, the album gets its five sample cards. The
    // search and the export below both read them.
    addSampleCards(context.dataPath(QStringLiteral("Vacanze al mare.alb")));
    TfrmTrovaAlbum find(nullptr, context, context.dataPath(QStringLiteral("Vacanze al mare.alb")),
                        Opener::Album);
    // The location field is filled before the first picture, so that picture shows the search
    // criteria.
    find.findChild<QLineEdit*>(QStringLiteral("txtLocation"))->setText(QStringLiteral("Polignano"));
    const GuideBook::Figure criteria =
        dialog(find, QStringLiteral("La finestra Trova foto in album fotografico con la location "
                                    "da cercare."));
    // Clicking Cerca runs the search inside the same dialog. The second picture of it therefore
    // shows the result list, with the two Polignano a Mare cards.
    find.findChild<QAbstractButton*>(QStringLiteral("btnCerca"))->click();
    const GuideBook::Figure results =
        dialog(find, QStringLiteral("Le schede scattate a Polignano a Mare."));
    book.addChapter(
        QStringLiteral("Ricerca delle schede"),
        {QStringLiteral("Il pulsante Trova della finestra Gestione album fotografico apre la "
                        "finestra Trova foto in album fotografico. Si scrivono una o più parole "
                        "consecutive nei campi in cui cercare (titolo, descrizione, data, "
                        "location, fotografo, fotocamera, genere fotografico, pubblicazioni, "
                        "giudizio e note), si lasciano vuoti gli altri e si preme Cerca. Una "
                        "scheda è trovata quando ciascun testo scritto compare nel campo "
                        "corrispondente della scheda; le lettere maiuscole e minuscole si "
                        "equivalgono, tranne quelle accentate. Il tasto Invio passa da un campo "
                        "al successivo. Con tutti i campi vuoti si ottiene l'elenco di tutte le "
                        "schede dell'album."),
         QStringLiteral("L'elenco dei risultati mostra una riga per scheda, in ordine di titolo, "
                        "con il titolo, la data, la location e le note; sotto l'elenco compare "
                        "il numero delle schede trovate. Per trovare una parola nell'elenco la si "
                        "scrive nel campo accanto alla lente e si preme Trova: premendo di nuovo "
                        "Trova si passa alla riga successiva che la contiene e, dopo l'ultima, "
                        "si riparte dalla prima."),
         QStringLiteral("Un doppio clic su una riga chiude la finestra e riporta la scheda nella "
                        "finestra Gestione album fotografico, con la sua foto e i suoi allegati, "
                        "pronta per essere modificata e salvata con Salva. Se più schede danno "
                        "la stessa riga, si apre l'ultima dell'album. Il pulsante Stampa, dopo "
                        "la scelta della stampante, stampa l'elenco su fogli A4 orizzontali.")},
        {criteria, results});

    // The overview uses its own album: twelve tour cards, each with a photo.
    const QString tour = QStringLiteral("Viaggio in Puglia");
    addTourCards(context.dataPath(tour + QStringLiteral(".alb")));
    addSamplePhotos(context, tour, TourStops.size());
    TfrmProvini overview(nullptr, context, context.dataPath(tour + QStringLiteral(".alb")), tour,
                         3);
    // The overview's cells come from the model of the first QListView in the window.
    const QAbstractItemModel& cells = *overview.findChild<QListView*>()->model();
    // Returns true only when every row's thumbnail is a Photo, meaning all thumbnails have
    // finished loading. With no rows it returns true at once.
    const auto thumbnailsShown = [&cells] {
        for (int row = 0; row < cells.rowCount(); ++row)
            if (cells.index(row, 0).data(ProviniModel::ThumbnailRole).value<Thumbnail>().kind !=
                Thumbnail::Kind::Photo)
                return false;
        return true;
    };
    // takeWhenReady pictures the overview as soon as the predicate holds, or after its few-second
    // wait if it never does.
    book.addChapter(QStringLiteral("Provini dell'album"), HelpTopic::Provini,
                    {{WindowPictures::takeWhenReady(overview, designedClient, thumbnailsShown),
                      QStringLiteral("La finestra Provini album fotografico, con la scheda "
                                     "visualizzata nella finestra Gestione album fotografico "
                                     "selezionata.")}});

    // The export window is opened on "Vacanze al mare", which by now holds the five sample cards.
    TfrmExpAlbum exportWindow(nullptr, context,
                              context.dataPath(QStringLiteral("Vacanze al mare.alb")));
    // The help window is set to the export topic's title and text, so the guide shows the help
    // text for that window.
    TfrmGuida exportHelp(nullptr, context);
    exportHelp.setTopic(HelpTexts::title(HelpTopic::Esportazione),
                        HelpTexts::text(HelpTopic::Esportazione));
    book.addChapter(
        QStringLiteral("Esportazione in Microsoft Excel"), HelpTopic::Esportazione,
        {dialog(exportWindow,
                QStringLiteral("La finestra di esportazione con le schede dell'album.")),
         dialog(exportHelp, QStringLiteral("La guida in linea della finestra di esportazione."))});

    // The information window and the producer's banner are pictured as plain dialogs.
    TfrmInfo info(nullptr, context);
    TfrmSplash splash(nullptr, context);
    book.addChapter(
        QStringLiteral("Guida in linea e informazioni"),
        {QStringLiteral("Le finestre principali del programma hanno un'icona con il punto "
                        "interrogativo che apre la guida in linea dedicata alla finestra in uso. "
                        "Dalla guida in linea il collegamento «Visualizza guida in formato PDF» "
                        "apre questo documento."),
         QStringLiteral("Nella finestra di avvio, l'icona con la lettera i in alto a sinistra "
                        "mostra le informazioni sul programma, da cui si può scrivere al "
                        "produttore con un clic sull'indirizzo di posta elettronica. L'icona in "
                        "basso a sinistra mostra il banner del produttore con il collegamento al "
                        "sito web, che si apre anche con un clic sulla fascia blu in basso. La "
                        "croce rossa in basso a destra chiude il programma.")},
        {dialog(info, QStringLiteral("La finestra delle informazioni.")),
         dialog(splash, QStringLiteral("Il banner del produttore."))});

    // The error message repeats the path exactly as it was given on the command line.
    if (!book.writePdf(output)) {
        std::fprintf(stderr, "pellicora-guide: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
