/*
 * Translates a finished English message by using the text itself as the key, so callers need no
 * message ids. The header is first reduced to an index into `Words`; that index then picks the
 * translation from the table, or the translated prefix for messages that end in a field name.
 * Three places must keep the same language order: the strings of each table entry,
 * `missingFieldWords` and the `spoken` list. A message with no translation comes back unchanged
 * rather than as an error.
 */
#include "service_messages.h"

#include <QHash>
#include <QStringList>

#include <array>

namespace service_messages {

namespace {

// The French, German, Spanish and Polish words of each message.
using Words = std::array<const char*, 4>;

// The table is built on the first call and shared from then on; C++ makes that first build happen
// once even when several threads arrive together. Nothing changes it afterwards, so the returned
// reference and iterators into it stay valid.
const QHash<QString, Words>& table() {
    // A key must equal the English message to the letter: rewording the message elsewhere, even by
    // a full stop, makes the lookup miss and the text stay English. Each entry needs all four
    // strings, since `std::array` accepts fewer and fills up with null pointers, which would turn
    // into an empty message. Literals with no comma between them are one string, as in the long
    // Shopify key.
    static const QHash<QString, Words> messages = {
        {QStringLiteral("Invalid email or password"),
         {"Adresse e-mail ou mot de passe incorrect", "E-Mail-Adresse oder Passwort ist falsch",
          "Correo electrónico o contraseña incorrectos", "Nieprawidłowy adres e-mail lub hasło"}},
        {QStringLiteral("Please enter a valid email address"),
         {"Veuillez saisir une adresse e-mail valide",
          "Bitte geben Sie eine gültige E-Mail-Adresse ein",
          "Introduzca una dirección de correo electrónico válida",
          "Wprowadź prawidłowy adres e-mail"}},
        {QStringLiteral("Please enter your name"),
         {"Veuillez saisir votre nom", "Bitte geben Sie Ihren Namen ein", "Introduzca su nombre",
          "Wprowadź swoje imię i nazwisko"}},
        {QStringLiteral("The password needs at least 8 characters"),
         {"Le mot de passe doit comporter au moins 8\u00a0caractères",
          "Das Passwort muss mindestens 8 Zeichen lang sein",
          "La contraseña debe tener al menos 8 caracteres",
          "Hasło musi mieć co najmniej 8 znaków"}},
        {QStringLiteral("An account with this email already exists"),
         {"Un compte existe déjà avec cette adresse e-mail",
          "Mit dieser E-Mail-Adresse gibt es bereits ein Konto",
          "Ya existe una cuenta con este correo electrónico",
          "Konto z tym adresem e-mail już istnieje"}},
        {QStringLiteral("The code is wrong"),
         {"Le code est incorrect", "Der Code ist falsch", "El código no es correcto",
          "Kod jest nieprawidłowy"}},
        {QStringLiteral("The code has expired or was tried too often. Please sign in again"),
         {"Le code a expiré ou a été essayé trop souvent. Veuillez vous reconnecter",
          "Der Code ist abgelaufen oder wurde zu oft versucht. Bitte melden Sie sich erneut an",
          "El código ha caducado o se ha probado demasiadas veces. Vuelva a iniciar sesión",
          "Kod wygasł lub był wpisywany zbyt wiele razy. Zaloguj się ponownie"}},
        {QStringLiteral("The account is gone"),
         {"Ce compte n’existe plus", "Dieses Konto gibt es nicht mehr", "La cuenta ya no existe",
          "To konto już nie istnieje"}},
        {QStringLiteral("The session has ended"),
         {"La session a pris fin", "Die Sitzung ist beendet", "La sesión ha terminado",
          "Sesja się zakończyła"}},
        {QStringLiteral("Not signed in"),
         {"Non connecté", "Nicht angemeldet", "No ha iniciado sesión", "Nie zalogowano"}},
        {QStringLiteral("Consent needs the analytics and marketing choices"),
         {"Le consentement demande les choix d’analyse et de marketing",
          "Die Einwilligung braucht die Auswahl für Analyse und Marketing",
          "El consentimiento necesita las opciones de análisis y de marketing",
          "Zgoda wymaga wyboru dotyczącego analityki i marketingu"}},
        {QStringLiteral("Unknown sign-in provider"),
         {"Fournisseur de connexion inconnu", "Unbekannter Anmeldeanbieter",
          "Proveedor de inicio de sesión desconocido", "Nieznany dostawca logowania"}},
        {QStringLiteral("The request has no state"),
         {"La demande n’a pas d’état", "Der Anfrage fehlt der Status",
          "La solicitud no tiene estado", "Żądanie nie ma stanu"}},
        {QStringLiteral("The sign-in request is incomplete"),
         {"La demande de connexion est incomplète", "Die Anmeldeanfrage ist unvollständig",
          "La solicitud de inicio de sesión está incompleta", "Żądanie logowania jest niepełne"}},
        {QStringLiteral("The sign-in code is invalid or has expired"),
         {"Le code de connexion n’est pas valide ou a expiré",
          "Der Anmeldecode ist ungültig oder abgelaufen",
          "El código de inicio de sesión no es válido o ha caducado",
          "Kod logowania jest nieprawidłowy lub wygasł"}},
        {QStringLiteral("The sign-in with the provider has expired"),
         {"La connexion auprès du fournisseur a expiré",
          "Die Anmeldung beim Anbieter ist abgelaufen",
          "El inicio de sesión con el proveedor ha caducado", "Logowanie u dostawcy wygasło"}},
        {QStringLiteral("No release for this platform"),
         {"Aucune version pour cette plateforme", "Keine Version für diese Plattform",
          "No hay ninguna versión para esta plataforma", "Brak wersji dla tej platformy"}},
        {QStringLiteral("The product must be a JSON object"),
         {"Le produit doit être un objet JSON", "Das Produkt muss ein JSON-Objekt sein",
          "El producto debe ser un objeto JSON", "Produkt musi być obiektem JSON"}},
        {QStringLiteral("No CRM is configured for your company"),
         {"Aucun CRM n’est configuré pour votre entreprise",
          "Für Ihr Unternehmen ist kein CRM eingerichtet",
          "No hay ningún CRM configurado para su empresa",
          "Dla Twojej firmy nie skonfigurowano CRM"}},
        {QStringLiteral("Thank you for your feedback"),
         {"Merci pour votre avis", "Vielen Dank für Ihr Feedback", "Gracias por su opinión",
          "Dziękujemy za opinię"}},
        {QStringLiteral("The rating must be a whole number from 1 to 5"),
         {"La note doit être un nombre entier de 1 à 5",
          "Die Bewertung muss eine ganze Zahl von 1 bis 5 sein",
          "La valoración debe ser un número entero del 1 al 5",
          "Ocena musi być liczbą całkowitą od 1 do 5"}},
        {QStringLiteral("Unknown ticket status"),
         {"Statut de ticket inconnu", "Unbekannter Ticketstatus", "Estado de ticket desconocido",
          "Nieznany status zgłoszenia"}},
        {QStringLiteral("A ticket needs a subject and a message"),
         {"Un ticket demande un objet et un message",
          "Ein Ticket braucht einen Betreff und eine "
          "Nachricht",
          "Un ticket necesita un asunto y un mensaje", "Zgłoszenie wymaga tematu i wiadomości"}},
        {QStringLiteral("Ticket not found"),
         {"Ticket introuvable", "Ticket nicht gefunden", "Ticket no encontrado",
          "Nie znaleziono zgłoszenia"}},
        {QStringLiteral("The reply is empty"),
         {"La réponse est vide", "Die Antwort ist leer", "La respuesta está vacía",
          "Odpowiedź jest pusta"}},
        {QStringLiteral("This ticket is closed"),
         {"Ce ticket est fermé", "Dieses Ticket ist geschlossen", "Este ticket está cerrado",
          "To zgłoszenie jest zamknięte"}},
        {QStringLiteral("This is not your company's store"),
         {"Cette boutique n’est pas celle de votre entreprise",
          "Dies ist nicht der Shop Ihres Unternehmens", "Esta tienda no es la de su empresa",
          "To nie jest sklep Twojej firmy"}},
        {QStringLiteral("The refresh token is invalid or has expired"),
         {"Le jeton de renouvellement n’est pas valide ou a expiré",
          "Das Erneuerungstoken ist ungültig oder abgelaufen",
          "El token de renovación no es válido o ha caducado",
          "Token odświeżania jest nieprawidłowy lub wygasł"}},
        {QStringLiteral("The Shopify code is invalid, has expired or was not asked with this "
                        "verifier"),
         {"Le code Shopify n’est pas valide, a expiré ou n’a pas été demandé avec ce vérificateur",
          "Der Shopify-Code ist ungültig, abgelaufen oder wurde nicht mit diesem Prüfwert "
          "angefordert",
          "El código de Shopify no es válido, ha caducado o no se pidió con este verificador",
          "Kod Shopify jest nieprawidłowy, wygasł lub nie został wydany dla tego weryfikatora"}},
        {QStringLiteral("The stand-in could not handle the request"),
         {"Le service n’a pas pu traiter la demande",
          "Der Dienst konnte die Anfrage nicht bearbeiten",
          "El servicio no ha podido procesar la solicitud", "Usługa nie mogła obsłużyć żądania"}},
        {QStringLiteral("Failure played by the stand-in"),
         {"Échec simulé par le service", "Vom Dienst gespielter Fehler",
          "Error simulado por el servicio", "Błąd odegrany przez usługę"}},
    };
    return messages;
}

// The prefix of a message that names a field after it.
const QString missingField = QStringLiteral("Missing required field: ");
// Same order as the table's entries. Each text ends in its own colon and space, because the field
// name is appended directly; French has a no-break space before the colon, so that a line break
// cannot part them.
constexpr Words missingFieldWords = {"Champ obligatoire manquant\u00a0: ", "Pflichtfeld fehlt: ",
                                     "Falta un campo obligatorio: ", "Brak wymaganego pola: "};

// The first language of the header that the table speaks: its place in Words, or -1.
int languageOf(const QByteArray& acceptLanguage) {
    // The position here is the index into `Words`, so French is 0, German 1, Spanish 2 and Polish
    // 3. A new language needs a place here, a longer `Words` and a string in every entry.
    static const QStringList spoken = {QStringLiteral("fr"), QStringLiteral("de"),
                                       QStringLiteral("es"), QStringLiteral("pl")};
    // Ranges are tried in the order written. With "nl, fr-CA;q=0.8, de", Dutch is not in the list
    // and is passed over, "fr-CA" gives 0, and German is not looked at. An empty header yields one
    // empty range, which matches nothing and ends in -1.
    for (const QByteArray& range : acceptLanguage.split(',')) {
        // Cuts off parameters such as ";q=0.8", so weights have no say in the choice. Trimming
        // takes the space that usually follows a comma, and lower case lets "DE" match.
        const QString tag = QString::fromLatin1(range.split(';').first()).trimmed().toLower();
        // Only the primary subtag counts: "de-at" and "de-ch" both become "de", while a tag with
        // no hyphen stays whole.
        const QString language = tag.section(QLatin1Char('-'), 0, 0);
        // English ends the search because the messages are already written in it. Without this
        // stop, "en-GB, fr" would skip over English and answer in French.
        if (language == QLatin1String("en"))
            return -1;
        if (const qsizetype at = spoken.indexOf(language); at >= 0)
            return int(at);
    }
    return -1;
}

} // namespace

QString inLanguageOf(const QString& message, const QByteArray& acceptLanguage) {
    const int language = languageOf(acceptLanguage);
    // Covers English, an empty header and languages outside the list alike.
    if (language < 0)
        return message;
    // Checked before the table, as a message with a field name on its end is not a key there. The
    // prefix is 24 characters long, so "Missing required field: email" in German keeps "email" and
    // becomes "Pflichtfeld fehlt: email".
    if (message.startsWith(missingField))
        return QString::fromUtf8(missingFieldWords[language]) + message.mid(missingField.size());
    const auto found = table().constFind(message);
    // An unlisted message is returned as written, which leaves a forgotten entry readable in
    // English. `fromUtf8` is needed as the words are narrow strings with accented letters.
    return found == table().cend() ? message : QString::fromUtf8((*found)[language]);
}

} // namespace service_messages
