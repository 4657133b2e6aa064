/*
 * Checks the help texts for each HelpTopic: the title, the number of paragraphs, and the full text
 * as the paragraphs joined by an empty line with CRLF ends. It also checks a set of paragraphs
 * quoted word for word. The start topic must reuse paragraphs of the album creation and album
 * management topics, including one copy that keeps a single trailing blank. HelpTexts is used only
 * through its static title, text and paragraphs functions.
 */
#include "shell/HelpTexts.h"

#include <QTest>

// Lets HelpTopic values sit in QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(HelpTopic)

namespace {
// Two CRLF pairs, an empty line between paragraphs.
const QString paragraphBreak = QStringLiteral("\r\n\r\n");
}

class TestHelpTexts : public QObject
{
    Q_OBJECT

private slots:
    void form_data()
    {
        QTest::addColumn<HelpTopic>("topic");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("count");
        // Expected paragraph counts; for example, the export topic's 3 paragraphs mean its text
        // holds exactly two breaks.
        QTest::newRow("start") << HelpTopic::Avvio << "Uno sguardo a Pellicora 5.0." << 21;
        QTest::newRow("create album")
            << HelpTopic::CreaAlbum << "App Creazione album fotografico." << 7;
        QTest::newRow("album management")
            << HelpTopic::GestioneAlbum << "App Gestione album fotografico." << 9;
        QTest::newRow("export") << HelpTopic::Esportazione
                                << "Esportazione album fotografico in Microsoft Excel." << 3;
        QTest::newRow("overview") << HelpTopic::Provini << "Provini album fotografico." << 5;
    }
    void form()
    {
        QFETCH(HelpTopic, topic);
        QFETCH(QString, title);
        QFETCH(int, count);
        QCOMPARE(HelpTexts::title(topic), title);

        const QString text = HelpTexts::text(topic);
        const QStringList paragraphs = HelpTexts::paragraphs(topic);
        QCOMPARE(paragraphs.size(), count);
        // The text must equal the paragraphs joined, so the break appears only between paragraphs,
        // never at either end.
        QCOMPARE(text, paragraphs.join(paragraphBreak));
        // Splitting gives back the same count only if no paragraph contains the break itself.
        QCOMPARE(text.split(paragraphBreak).size(), count);
        QVERIFY(!text.startsWith(QLatin1Char('\r')) && !text.startsWith(QLatin1Char('\n')));
        QVERIFY(!text.endsWith(QLatin1Char('\r')) && !text.endsWith(QLatin1Char('\n')));
        // No paragraph may be empty or hold a CR or LF of its own; a failing paragraph is printed
        // with the failure.
        for (const QString& paragraph : paragraphs) {
            QVERIFY2(!paragraph.isEmpty(), "empty paragraph");
            QVERIFY2(!paragraph.contains(QLatin1Char('\r')) &&
                         !paragraph.contains(QLatin1Char('\n')),
                     qPrintable(paragraph));
        }
    }

    void sampleParagraphs_data()
    {
        QTest::addColumn<HelpTopic>("topic");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("create album 1")
            << HelpTopic::CreaAlbum << 1
            << "L'app Creazione album fotografico permette di generare un nuovo album indicandone "
               "il nome per esteso nell'apposito campo di testo e confermando l'operazione "
               "servendosi del pulsante in calce.";
        QTest::newRow("album management 1, the shared opening")
            << HelpTopic::GestioneAlbum << 1
            << "L'app Gestione album fotografico consente di creare le singole schede di ogni "
               "album fotografico da visualizzare a schermo o stampare su carta. Per accedere a "
               "tale app, è sufficiente premere il pulsante Apri album fotografico esistente "
               "nella schermata di avvio, fare clic sul nome dell'album di proprio interesse "
               "nell'elenco di selezione che appare e premere il pulsante Apri archivio.";
        QTest::newRow("album management 3, quotes")
            << HelpTopic::GestioneAlbum << 3
            << "Il campo \"Genere fotografico\" può essere sfruttato per specificare l'eventuale "
               "appartenenza della foto ad un sottogruppo tematico. A titolo di esempio, una foto "
               "appartenente all'album \"Villeggiature\" potrebbe essere assegnata al genere "
               "\"Vacanze al mare\" oppure \"Vacanze in montagna\", mentre una foto dell'album "
               "\"Ricorrenze\" potrebbe far parte del genere \"Matrimoni di parenti e amici\". A "
               "questo punto, se si effettua una ricerca in base al campo \"Genere fotografico\", "
               "si ottiene l'elenco di tutte le foto appartenenti al sottogruppo indicato.";
        QTest::newRow("album management 8, accents")
            << HelpTopic::GestioneAlbum << 8
            << "Il pulsante Slide Show mostra in sequenza ad intervalli di sei secondi e a "
               "schermo intero tutte le foto presenti nell'album selezionato. Una volta "
               "visualizzata l'ultima foto in archivio, la presentazione riprende dal principio. "
               "Per uscire dalla modalità Slide Show è sufficiente fare clic su un punto "
               "qualsiasi della schermata.";
        QTest::newRow("export 3")
            << HelpTopic::Esportazione << 3
            << "A questo punto è sufficiente salvare il file sul proprio disco fisso "
               "assegnandogli un nome qualsiasi.";
        QTest::newRow("start 2")
            << HelpTopic::Avvio << 2
            << "Il software mette a disposizione due applicazioni: la prima permette di creare "
               "un nuovo album fotografico, mentre la seconda va usata per aprire e compilare un "
               "album fotografico esistente. La prima operazione da effettuare consiste, quindi, "
               "nel premere il pulsante relativo all'applicazione che si intende utilizzare.";
        // Shares its first sentence with management paragraph 1 but continues differently, and it
        // lies outside both reused ranges checked below.
        QTest::newRow("start 10, opening and second paragraph")
            << HelpTopic::Avvio << 10
            << "L'app Gestione album fotografico consente di creare le singole schede di ogni "
               "album fotografico da visualizzare a schermo o stampare su carta. Ciascuna foto "
               "può essere commentata con varie informazioni indicando un titolo identificativo, "
               "una descrizione, la data e la location in cui la foto è stata scattata, la marca "
               "e il modello della fotocamera utilizzata, il nome dell'autore o fotografo, i "
               "destinatari della foto (ad esempio, un'agenzia fotografica con cui si collabora o "
               "semplicemente i propri amici), l'eventuale ricorso al fotoritocco, il genere "
               "fotografico, le eventuali pubblicazioni (libri, riviste o Internet) in cui la "
               "stessa foto è apparsa, il proprio giudizio sulla qualità della foto e ogni "
               "ulteriore annotazione.";
        QTest::newRow("start 19, quotes")
            << HelpTopic::Avvio << 19
            << "L'accesso al software è protetto da una password aggiornabile dall'utente che può "
               "essere cambiata tutte le volte che si desidera. Per il primo accesso al "
               "programma, bisogna utilizzare la parola chiave \"fotogrammatico\" (scritta senza "
               "le virgolette).";
        QTest::newRow("start 21, the last")
            << HelpTopic::Avvio << 21
            << "Pellicora 5.0 è quindi lo strumento ideale per tutti i fotografi professionisti "
               "o per gli appassionati di fotografia che vogliono costruirsi, a tempo di record, "
               "album fotografici tematici riguardanti la propria professione, i propri hobby o "
               "la propria vita. L'utente resterà piacevolmente sorpreso nel constatare come il "
               "software richieda tempi di apprendimento praticamente nulli.";
    }
    void sampleParagraphs()
    {
        QFETCH(HelpTopic, topic);
        QFETCH(int, number);
        QFETCH(QString, expected);
        // Paragraph numbers in the rows are 1-based, hence number - 1.
        QCOMPARE(HelpTexts::paragraphs(topic).at(number - 1), expected);
    }

    void startTextReusesTheOtherTexts()
    {
        const QStringList start = HelpTexts::paragraphs(HelpTopic::Avvio);
        const QStringList crea = HelpTexts::paragraphs(HelpTopic::CreaAlbum);
        const QStringList gestione = HelpTexts::paragraphs(HelpTopic::GestioneAlbum);
        // Start paragraphs 3 to 9 (indices 2 to 8) are all 7 album creation paragraphs, in order.
        QCOMPARE(start.mid(2, 7), crea);
        // Start paragraphs 12 to 17 are management paragraphs 4 to 9, the 6 left after skipping
        // its first 3.
        QCOMPARE(start.mid(11, 6), gestione.mid(3));
    }

    void startParagraph11EndsWithOneBlank()
    {
        // Index 2 is management paragraph 3; index 10 is start paragraph 11.
        const QString management3 = HelpTexts::paragraphs(HelpTopic::GestioneAlbum).at(2);
        const QString start11 = HelpTexts::paragraphs(HelpTopic::Avvio).at(10);
        QVERIFY(management3.endsWith(QStringLiteral("indicato.")));
        // Start paragraph 11 is management paragraph 3 plus one trailing blank, which form allows
        // since it forbids only CR and LF.
        QCOMPARE(start11, management3 + QLatin1Char(' '));
        // The blank survives into the joined text, just before the paragraph break.
        QVERIFY(HelpTexts::text(HelpTopic::Avvio)
                    .contains(QStringLiteral("indicato. \r\n\r\nIn ogni")));
    }
};

QTEST_GUILESS_MAIN(TestHelpTexts)
#include "tst_HelpTexts.moc"
