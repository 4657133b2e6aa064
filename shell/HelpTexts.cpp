/*
 * Holds the Italian help text for each HelpTopic and serves it by topic as a caption, a list of
 * paragraphs or one joined string. Each topic's paragraphs are built fresh by a function in the
 * unnamed namespace every time they are asked for, and nothing is kept between calls. The
 * start-window topic reuses the create-album paragraphs whole and rebuilds most of the
 * album-management paragraphs by position. Editing either of those lists therefore also changes
 * the start-window text. text() is paragraphs() joined with a blank-line break, so both forms
 * always carry the same words.
 */
#include "shell/HelpTexts.h"

#include <QStringList>

namespace {

// One CR LF ends the line and a second adds an empty line, so paragraphs joined with it are
// separated by a blank line. For example, "A" and "B" join as "A\r\n\r\nB". No break is added
// before the first paragraph or after the last.
const QString paragraphBreak = QStringLiteral("\r\n\r\n");

// Seven paragraphs for the create-album window, in display order. avvioParagraphs appends all of
// them unchanged, so adding, removing or reordering one here changes both topics.
QStringList creaAlbumParagraphs()
{
    // Built through the initializer list on every call, so each caller gets its own list and may
    // change it without affecting later calls.
    return {
        QStringLiteral("L'app Creazione album fotografico permette di generare un nuovo album"
                       " indicandone il nome per esteso nell'apposito campo di testo e confermando"
                       " l'operazione servendosi del pulsante in calce."),
        QStringLiteral(
            "Quando si crea un nuovo album fotografico si genera un file di archivio nella"
            " cartella del programma caratterizzato dall'estensione ALB. Ogni album potrà"
            " contenere un numero illimitato di schede, ciascuna delle quali corredata da una"
            " foto con relativi commenti."),
        QStringLiteral(
            "Per individuare l'album fotografico creato senza possibilità di errore, è buona"
            " norma assegnargli un nome il più possibile significativo utilizzando parole"
            " chiave che indichino, ad esempio, i soggetti rappresentati nelle foto in"
            " archivio."),
        QStringLiteral(
            "Una volta indicato il nome dell'album fotografico nell'apposita casella di"
            " testo, l'utente dovrà confermare l'operazione premendo il pulsante Applica e"
            " chiudi. A questo punto, si tornerà nella finestra di partenza del programma"
            " dove si potrà premere il pulsante Apri album fotografico esistente per"
            " visualizzare un elenco di selezione contenente tutti gli album creati. Fatto"
            " ciò, basterà fare clic sul nome dell'album fotografico in elenco che si intende"
            " compilare e premere il pulsante Apri archivio."),
        QStringLiteral("L'icona del cestino consente di eliminare l'album fotografico selezionato."
                       " Questa funzione va utilizzata con molta cautela dal momento che un album"
                       " eliminato non può essere recuperato."),
        QStringLiteral(
            "Il fatto che tutti i file degli archivi sono posizionati nella cartella di"
            " installazione del programma rende molto semplice realizzare una copia di"
            " sicurezza degli album fotografici creati. Infatti, per effettuare il backup dei"
            " file è sufficiente copiare l'intera cartella di Pellicora 5.0 e incollarla su"
            " un qualsiasi supporto di memoria, ad esempio su un hard disk esterno o su una"
            " chiavetta USB."),
        QStringLiteral(
            "La cartella copiata su chiavetta è autosufficiente, per cui il software può"
            " anche essere utilizzato su tale supporto. A tal fine, basta aprire la cartella"
            " ed avviare il programma facendo doppio clic sulla sua icona."),
    };
}

// The album-management text and the start-window text both open with this sentence.
QString gestioneAlbumOpening()
{
    // Ends at its full stop with no trailing blank, so each caller supplies its own separator.
    // gestioneAlbumParagraphs follows it with a sentence that starts with a space, and
    // avvioParagraphs inserts a space itself.
    return QStringLiteral(
        "L'app Gestione album fotografico consente di creare le singole schede di ogni"
        " album fotografico da visualizzare a schermo o stampare su carta.");
}

// Nine paragraphs for the album-management topic. Their positions matter beyond this topic:
// avvioParagraphs reads entries 1 and 2 by index and takes everything from index 3 on. Inserting
// or moving a paragraph before index 3 therefore shifts what the start-window text shows.
QStringList gestioneAlbumParagraphs()
{
    // Entry 0 joins the shared opening sentence to directions for reaching the app from the start
    // window. avvioParagraphs leaves this entry out, because that text is shown on the start
    // window itself.
    return {
        gestioneAlbumOpening() +
            QStringLiteral(
                " Per accedere a tale app, è sufficiente premere il pulsante Apri album"
                " fotografico esistente nella schermata di avvio, fare clic sul nome dell'album"
                " di proprio interesse nell'elenco di selezione che appare e premere il pulsante"
                " Apri archivio."),
        QStringLiteral(
            "Ciascuna foto può essere commentata con varie informazioni indicando un titolo"
            " identificativo, una descrizione, la data e la location in cui la foto è stata"
            " scattata, la marca e il modello della fotocamera utilizzata, il nome"
            " dell'autore o fotografo, i destinatari della foto (ad esempio, un'agenzia"
            " fotografica con cui si collabora o semplicemente i propri amici), l'eventuale"
            " ricorso al fotoritocco, il genere fotografico, le eventuali pubblicazioni"
            " (libri, riviste o Internet) in cui la stessa foto è apparsa, il proprio"
            " giudizio sulla qualità della foto e ogni ulteriore annotazione."),
        QStringLiteral(
            "Il campo \"Genere fotografico\" può essere sfruttato per specificare l'eventuale"
            " appartenenza della foto ad un sottogruppo tematico. A titolo di esempio, una"
            " foto appartenente all'album \"Villeggiature\" potrebbe essere assegnata al"
            " genere \"Vacanze al mare\" oppure \"Vacanze in montagna\", mentre una foto"
            " dell'album \"Ricorrenze\" potrebbe far parte del genere \"Matrimoni di parenti"
            " e amici\". A questo punto, se si effettua una ricerca in base al campo \"Genere"
            " fotografico\", si ottiene l'elenco di tutte le foto appartenenti al sottogruppo"
            " indicato."),
        QStringLiteral(
            "In ogni scheda dell'album è possibile importare una foto in formato Jpeg o"
            " Bitmap. L'utente può quindi salvare le foto sul disco fisso del computer e poi"
            " importarle all'interno dell'album fotografico servendosi del pulsante Carica"
            " foto. La foto viene ridotta in scala automaticamente per adeguarsi alle"
            " dimensioni del riquadro di anteprima. E' comunque possibile visualizzare"
            " l'immagine a tutto schermo facendo clic sull'icona dello zoom. Ciascuna foto"
            " può essere salvata su disco o cancellata in qualsiasi momento utilizzando gli"
            " appositi pulsanti."),
        QStringLiteral(
            "Per compilare una nuova scheda dell'album fotografico, bisogna fare clic sul"
            " pulsante Nuovo, compilare i campi di testo, caricare una foto e premere Salva."
            " Se si desidera creare una nuova scheda conservando il contenuto di tutti i"
            " campi di testo di una scheda già archiviata, bisogna premere il pulsante"
            " Duplica, apportare le eventuali modifiche o integrazioni desiderate, caricare"
            " la nuova foto e fare clic su Salva."),
        QStringLiteral(
            "La funzione Allega file consente di associare a ciascuna scheda dell'album"
            " fotografico tre file di qualsiasi genere che potrebbero contenere, ad esempio,"
            " documenti riguardanti il servizio fotografico in questione."),
        QStringLiteral(
            "Il pulsante Trova consente di effettuare una ricerca fra le schede dell'album"
            " fotografico e di richiamare quella di proprio interesse con un doppio clic. Le"
            " ricerche possono essere effettuate utilizzando più filtri contemporaneamente."
            " Ciò consente, ad esempio, di ottenere l'elenco di tutte le foto scattate dallo"
            " stesso fotografo nella stessa data oppure di quelle apparse su una certa"
            " rivista o sito Web."),
        QStringLiteral(
            "Il pulsante Slide Show mostra in sequenza ad intervalli di sei secondi e a"
            " schermo intero tutte le foto presenti nell'album selezionato. Una volta"
            " visualizzata l'ultima foto in archivio, la presentazione riprende dal"
            " principio. Per uscire dalla modalità Slide Show è sufficiente fare clic su un"
            " punto qualsiasi della schermata."),
        QStringLiteral(
            "E' possibile visualizzare l'anteprima di stampa della scheda corrente dell'album"
            " fotografico facendo clic sul pulsante Anteprima. Se si desidera stampare la"
            " stessa scheda direttamente su carta basta premere il pulsante Stampa. E'"
            " inoltre possibile esportare i dati testuali di ciascun album fotografico in un"
            " foglio di Microsoft Excel per poterli condividere con chi non possiede lo"
            " stesso programma. Il foglio di Excel generato potrà essere aperto con qualsiasi"
            " applicazione in grado di gestire i file in formato XLS (ad esempio, con Open"
            " Office, Libre Office o Microsoft Office)."),
    };
}

// Three paragraphs for the export window: what the export produces, how to start it from the data
// grid, and saving the file it creates.
QStringList esportazioneParagraphs()
{
    return {
        QStringLiteral(
            "Il pulsante Esporta archivio consente di esportare i dati testuali presenti"
            " nell'album fotografico in un foglio di lavoro di Microsoft Excel, che potrà"
            " essere aperto con qualsiasi software in grado di gestire i file in formato XLS"
            " (ad esempio, con Open Office, Libre Office o Microsoft Office)."),
        QStringLiteral(
            "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic"
            " sull'icona di Excel. Questa operazione crea in tempo reale un file in formato"
            " XLS contenente le schede in archivio, che potrà essere aperto immediatamente"
            " rispondendo affermativamente al messaggio di domanda che appare."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso"
                       " assegnandogli un nome qualsiasi."),
    };
}

// Five paragraphs for the album overview: how to open it, what each thumbnail shows while loading
// or on a bad photo, keyboard and mouse navigation, printing twenty per page, and where thumbnails
// are cached.
QStringList proviniParagraphs()
{
    return {
        QStringLiteral(
            "La funzione Provini mostra in un'unica schermata tutte le schede dell'album"
            " fotografico sotto forma di piccole anteprime, disposte nell'ordine in cui sono"
            " state inserite in archivio come i provini di un rullino. Per accedervi, basta"
            " fare clic sul numero della scheda corrente nella finestra Gestione album"
            " fotografico oppure premere contemporaneamente i tasti Ctrl e G."),
        QStringLiteral(
            "Ciascun provino riporta la foto della scheda ridotta in scala e, in calce, il"
            " numero della scheda seguito dal titolo. All'apertura della finestra risulta"
            " selezionata la scheda visualizzata in quel momento. Le anteprime compaiono man"
            " mano che vengono preparate: nell'attesa, al posto della foto appare un'immagine"
            " di cortesia, la stessa che contraddistingue le schede prive di foto. Una foto"
            " danneggiata o illeggibile è segnalata da un'apposita immagine."),
        QStringLiteral(
            "Per spostarsi fra i provini si possono usare i tasti freccia, i tasti Pag Su e"
            " Pag Giù oppure i tasti Home e Fine, che portano rispettivamente alla prima e"
            " all'ultima scheda dell'album. Facendo doppio clic su un provino, oppure"
            " premendo Invio, la finestra si chiude e la scheda selezionata viene visualizzata"
            " nella finestra Gestione album fotografico, come avviene con i pulsanti di"
            " scorrimento: le eventuali modifiche non salvate della scheda precedente vanno"
            " quindi perse. Il tasto Esc chiude la finestra senza cambiare la scheda"
            " visualizzata."),
        QStringLiteral(
            "Il pulsante Stampa consente di stampare su fogli A4 i provini di tutte le schede"
            " dell'album, venti per pagina, con il nome dell'album in testa a ciascun foglio e"
            " il numero di pagina e la data di stampa a piè di pagina. Come per le altre"
            " stampe, è possibile scegliere la stampante oppure salvare il documento in"
            " formato PDF."),
        QStringLiteral(
            "Per rendere più rapide le aperture successive, le anteprime vengono conservate"
            " nella cartella delle miniature che il computer condivide fra tutti i programmi,"
            " e non nella cartella di Pellicora 5.0. Una foto sostituita viene riconosciuta"
            " automaticamente e la sua anteprima è rigenerata alla successiva apertura della"
            " finestra."),
    };
}

// Start-window text, assembled in this order: two introductory paragraphs, all create-album
// paragraphs, the shared opening sentence merged with album-management entry 1, entry 2 with a
// trailing blank, entries 3 to the end, and four closing paragraphs. Counting with today's lists:
// 2 + 7 + 1 + 1 + 6 + 4 gives 21 paragraphs.
QStringList avvioParagraphs()
{
    // Built once here and then indexed below. at(1) and at(2) need those indices to exist, so the
    // album-management list must keep at least three paragraphs.
    const QStringList gestione = gestioneAlbumParagraphs();
    QStringList paragraphs{
        QStringLiteral(
            "Pellicora 5.0 è un software facile e intuitivo trasportabile su chiavetta USB"
            " studiato per fotografi professionisti e dilettanti che realizzano servizi"
            " fotografici o che semplicemente desiderano organizzare le proprie collezioni di"
            " fotografie in archivi tematici. Il programma consente di creare un numero"
            " illimitato di album fotografici aggiungendo commenti ed annotazioni personali"
            " ad ogni immagine. Le foto di ciascuna raccolta potranno essere visualizzate in"
            " successione tramite la funzione Slide Show."),
        QStringLiteral(
            "Il software mette a disposizione due applicazioni: la prima permette di creare"
            " un nuovo album fotografico, mentre la seconda va usata per aprire e compilare"
            " un album fotografico esistente. La prima operazione da effettuare consiste,"
            " quindi, nel premere il pulsante relativo all'applicazione che si intende"
            " utilizzare."),
    };
    // Streaming a QStringList appends each of its strings as a separate entry, not the list as one
    // item.
    paragraphs << creaAlbumParagraphs();
    // Album-management entry 0 is skipped. Its opening sentence is rejoined here to entry 1 with a
    // single space, so the start text reads the opening and the list of card fields as one
    // paragraph.
    paragraphs << gestioneAlbumOpening() + QLatin1Char(' ') + gestione.at(1);
    // This one keeps a blank after its final full stop.
    paragraphs << gestione.at(2) + QLatin1Char(' ');
    // mid(3) yields every entry from index 3 to the end, so paragraphs later appended to
    // gestioneAlbumParagraphs also appear here. With nine entries it yields six.
    paragraphs << gestione.mid(3);
    // Four closing paragraphs that only the start-window text carries: use on a local network,
    // password-protected access, running from a USB stick, and a closing summary.
    paragraphs << QStringList{
        QStringLiteral(
            "Il software può essere utilizzato anche in una rete locale se si ha necessità di"
            " condividere gli archivi fra più postazioni di lavoro."),
        QStringLiteral(
            "L'accesso al software è protetto da una password aggiornabile dall'utente che"
            " può essere cambiata tutte le volte che si desidera. Per il primo accesso al"
            " programma, bisogna utilizzare la parola chiave \"fotogrammatico\" (scritta"
            " senza le virgolette)."),
        QStringLiteral(
            "Pellicora 5.0 può essere utilizzato anche su chiavetta USB. A tal fine, basta"
            " copiare la cartella del programma su pen-drive e fare doppio clic sull'icona"
            " dell'applicazione per eseguirla. La copia della cartella su dispositivo esterno"
            " è anche il metodo più veloce per effettuare il backup di tutti gli archivi."),
        QStringLiteral(
            "Pellicora 5.0 è quindi lo strumento ideale per tutti i fotografi professionisti"
            " o per gli appassionati di fotografia che vogliono costruirsi, a tempo di"
            " record, album fotografici tematici riguardanti la propria professione, i propri"
            " hobby o la propria vita. L'utente resterà piacevolmente sorpreso nel constatare"
            " come il software richieda tempi di apprendimento praticamente nulli."),
    };
    return paragraphs;
}

} // namespace

namespace HelpTexts {

// Caption for each topic, each ending in a full stop. All five enumerators are handled and the
// switch has no default, so a compiler that checks enum switches can flag a new topic that lacks a
// case.
QString title(HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::Avvio:
        return QStringLiteral("Uno sguardo a Pellicora 5.0.");
    case HelpTopic::CreaAlbum:
        return QStringLiteral("App Creazione album fotografico.");
    case HelpTopic::GestioneAlbum:
        return QStringLiteral("App Gestione album fotografico.");
    case HelpTopic::Esportazione:
        return QStringLiteral("Esportazione album fotografico in Microsoft Excel.");
    case HelpTopic::Provini:
        return QStringLiteral("Provini album fotografico.");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer; the
    // caption is then empty.
    return {};
}

// Dispatches to the builder for the topic, so every call returns a newly built list. A value
// outside the enumerators yields an empty list.
QStringList paragraphs(HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::Avvio:
        return avvioParagraphs();
    case HelpTopic::CreaAlbum:
        return creaAlbumParagraphs();
    case HelpTopic::GestioneAlbum:
        return gestioneAlbumParagraphs();
    case HelpTopic::Esportazione:
        return esportazioneParagraphs();
    case HelpTopic::Provini:
        return proviniParagraphs();
    }
    // With an empty list here, text() for the same value returns an empty string.
    return {};
}

// Inserts paragraphBreak only between entries. The three export paragraphs thus become one string
// with two breaks, a one-paragraph list gains no break, and an empty list gives an empty string.
QString text(HelpTopic topic)
{
    return paragraphs(topic).join(paragraphBreak);
}

} // namespace HelpTexts
