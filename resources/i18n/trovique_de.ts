<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="app_name">
        <source>Trovique</source>
        <translation>Trovique</translation>
    </message>
    <message id="app_subtitle">
        <source>Multi-CRM Product Management</source>
        <translation>Multi-CRM-Produktverwaltung</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Erledigt</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Wird geladen…</translation>
    </message>
    <message id="loading_app">
        <source>Loading Trovique...</source>
        <translation>Trovique wird geladen…</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="english">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="french">
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message id="german">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="spanish">
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message id="polish">
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message id="choose_theme">
        <source>Choose Theme</source>
        <translation>Design auswählen</translation>
    </message>
    <message id="theme_ocean">
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message id="theme_ocean_description">
        <source>Calm cyan tones</source>
        <translation>Ruhige Cyantöne</translation>
    </message>
    <message id="theme_sage">
        <source>Sage</source>
        <translation>Salbei</translation>
    </message>
    <message id="theme_sage_description">
        <source>Soft green tones</source>
        <translation>Sanfte Grüntöne</translation>
    </message>
    <message id="theme_mocha">
        <source>Mocha</source>
        <translation>Mokka</translation>
    </message>
    <message id="theme_mocha_description">
        <source>Warm brown tones</source>
        <translation>Warme Brauntöne</translation>
    </message>
    <message id="theme_slate">
        <source>Slate</source>
        <translation>Schiefer</translation>
    </message>
    <message id="theme_slate_description">
        <source>Neutral gray tones</source>
        <translation>Neutrale Grautöne</translation>
    </message>
    <message id="theme_rose">
        <source>Rose</source>
        <translation>Rosé</translation>
    </message>
    <message id="theme_rose_description">
        <source>Soft pink tones</source>
        <translation>Sanfte Rosatöne</translation>
    </message>
    <message id="theme_amethyst">
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message id="theme_amethyst_description">
        <source>Rich purple tones</source>
        <translation>Satte Violetttöne</translation>
    </message>
    <message id="theme_midnight">
        <source>Dark Mode</source>
        <translation>Dunkelmodus</translation>
    </message>
    <message id="theme_midnight_description">
        <source>Easy on the eyes</source>
        <translation>Schont die Augen</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="about_legal">
        <source>© 2026 Trovique. All rights reserved.</source>
        <translation>© 2026 Trovique. Alle Rechte vorbehalten.</translation>
    </message>
    <message id="version">
        <source>Version {version}</source>
        <translation>Version {version}</translation>
    </message>
    <message id="session_expired">
        <source>Session Expired</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
    <message id="session_expired_message">
        <source>Your session has expired. Please log in again.</source>
        <translation>Ihre Sitzung ist abgelaufen. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message id="error_server">
        <source>Server error. Please try again later.</source>
        <translation>Serverfehler. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="error_invalid_request">
        <source>Invalid request. Please check your input.</source>
        <translation>Ungültige Anfrage. Bitte überprüfen Sie Ihre Eingaben.</translation>
    </message>
    <message id="error_invalid_credentials">
        <source>Invalid email or password. Please try again.</source>
        <translation>E-Mail-Adresse oder Passwort ist falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="error_access_denied">
        <source>Access denied. You don't have permission.</source>
        <translation>Zugriff verweigert. Sie haben keine Berechtigung.</translation>
    </message>
    <message id="error_not_found">
        <source>Service not found. Please try again later.</source>
        <translation>Dienst nicht gefunden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="error_check_input">
        <source>Please check your input and try again.</source>
        <translation>Bitte überprüfen Sie Ihre Eingaben und versuchen Sie es erneut.</translation>
    </message>
    <message id="error_too_many_attempts">
        <source>Too many attempts. Please wait a moment.</source>
        <translation>Zu viele Versuche. Bitte warten Sie einen Moment.</translation>
    </message>
    <message id="error_timeout">
        <source>Connection timed out. Please check your internet.</source>
        <translation>Zeitüberschreitung bei der Verbindung. Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message id="error_certificate">
        <source>Security certificate error.</source>
        <translation>Problem mit dem Sicherheitszertifikat.</translation>
    </message>
    <message id="error_bad_response">
        <source>Invalid response from server.</source>
        <translation>Ungültige Antwort vom Server.</translation>
    </message>
    <message id="error_cancelled">
        <source>Request was cancelled.</source>
        <translation>Die Anfrage wurde abgebrochen.</translation>
    </message>
    <message id="error_no_connection">
        <source>Unable to connect. Please check your internet.</source>
        <translation>Keine Verbindung möglich. Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message id="error_connection">
        <source>Connection error. Please try again.</source>
        <translation>Verbindungsfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="error_unexpected">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="user_info_timed_out">
        <source>User info request timed out</source>
        <translation>Die Abfrage der Benutzerdaten hat zu lange gedauert</translation>
    </message>
    <message id="crm_connection_timed_out">
        <source>CRM connection info request timed out</source>
        <translation>Die Abfrage der CRM-Verbindungsdaten hat zu lange gedauert</translation>
    </message>
    <message id="field_schema_timed_out">
        <source>Field schema request timed out</source>
        <translation>Die Abfrage des Feldschemas hat zu lange gedauert</translation>
    </message>
    <message id="keychain_not_available">
        <source>The system keychain is not available ({error}). Trovique keeps your session and CRM credentials only there: unlock or start your keychain and try again.</source>
        <translation>Der Schlüsselbund des Systems ist nicht verfügbar ({error}). Trovique speichert Ihre Sitzung und Ihre CRM-Zugangsdaten nur dort: Entsperren oder starten Sie Ihren Schlüsselbund und versuchen Sie es erneut.</translation>
    </message>
    <message id="login">
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message id="logout">
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message id="sign_in_with_email">
        <source>Sign in with Email</source>
        <translation>Mit E-Mail anmelden</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message id="back_to_oauth">
        <source>Back to OAuth</source>
        <translation>Zurück zu OAuth</translation>
    </message>
    <message id="full_name">
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message id="please_enter_email">
        <source>Please enter your email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message id="please_enter_valid_email">
        <source>Please enter a valid email</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message id="please_enter_password">
        <source>Please enter your password</source>
        <translation>Bitte geben Sie Ihr Passwort ein</translation>
    </message>
    <message id="show_password">
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message id="hide_password">
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message id="please_enter_name">
        <source>Please enter your name</source>
        <translation>Bitte geben Sie Ihren Namen ein</translation>
    </message>
    <message id="password_min_length">
        <source>Password must be at least 8 characters</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein</translation>
    </message>
    <message id="no_oauth_providers">
        <source>No OAuth providers configured</source>
        <translation>Keine OAuth-Anbieter konfiguriert</translation>
    </message>
    <message id="use_email_password">
        <source>Please use email/password authentication</source>
        <translation>Bitte melden Sie sich mit E-Mail-Adresse und Passwort an</translation>
    </message>
    <message id="sign_in_with">
        <source>Sign in with {provider}</source>
        <translation>Mit {provider} anmelden</translation>
    </message>
    <message id="or_sign_in_with">
        <source>Or sign in with</source>
        <translation>Oder anmelden mit</translation>
    </message>
    <message id="or_register_with">
        <source>Or register with</source>
        <translation>Oder registrieren mit</translation>
    </message>
    <message id="register_with">
        <source>Register with {provider}</source>
        <translation>Mit {provider} registrieren</translation>
    </message>
    <message id="error_loading_providers">
        <source>Error loading providers</source>
        <translation>Fehler beim Laden der Anbieter</translation>
    </message>
    <message id="no_oauth_providers_configured">
        <source>No OAuth providers configured</source>
        <translation>Keine OAuth-Anbieter konfiguriert</translation>
    </message>
    <message id="please_use_email_password">
        <source>Please use email/password authentication</source>
        <translation>Bitte melden Sie sich mit E-Mail-Adresse und Passwort an</translation>
    </message>
    <message id="sign_in_with_provider">
        <source>Sign in with {provider}</source>
        <translation>Mit {provider} anmelden</translation>
    </message>
    <message id="register_mode">
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message id="sign_in_mode">
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message id="remember_me">
        <source>Remember me for 30 days</source>
        <translation>30 Tage angemeldet bleiben</translation>
    </message>
    <message id="auth_failed">
        <source>Authentication failed</source>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message id="auth_cancelled">
        <source>Authentication cancelled</source>
        <translation>Anmeldung abgebrochen</translation>
    </message>
    <message id="oauth_no_code">
        <source>No authorization code received</source>
        <translation>Kein Autorisierungscode erhalten</translation>
    </message>
    <message id="oauth_state_mismatch">
        <source>State mismatch - possible CSRF attack</source>
        <translation>Der Status stimmt nicht überein – möglicher CSRF-Angriff</translation>
    </message>
    <message id="oauth_no_account">
        <source>No account found for {email}. Please register first, then sign in with {provider}.</source>
        <translation>Für {email} wurde kein Konto gefunden. Bitte registrieren Sie sich zuerst und melden Sie sich dann mit {provider} an.</translation>
    </message>
    <message id="sign_in_cancelled">
        <source>The sign-in was cancelled</source>
        <translation>Die Anmeldung wurde abgebrochen</translation>
    </message>
    <message id="sign_in_ended">
        <source>The sign-in was cancelled: the program ends</source>
        <translation>Die Anmeldung wurde abgebrochen: Das Programm wird beendet</translation>
    </message>
    <message id="sign_in_timed_out">
        <source>The sign-in timed out in the browser</source>
        <translation>Die Anmeldung im Browser hat zu lange gedauert</translation>
    </message>
    <message id="sign_in_window_failed">
        <source>The sign-in window could not be opened</source>
        <translation>Das Anmeldefenster konnte nicht geöffnet werden</translation>
    </message>
    <message id="sign_in_no_browser">
        <source>No web browser could be opened for the sign-in</source>
        <translation>Für die Anmeldung konnte kein Webbrowser geöffnet werden</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="please_confirm_password">
        <source>Please confirm your password</source>
        <translation>Bitte bestätigen Sie Ihr Passwort</translation>
    </message>
    <message id="passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message id="email_already_registered">
        <source>This email is already registered.</source>
        <translation>Diese E-Mail-Adresse ist bereits registriert.</translation>
    </message>
    <message id="email_or_password_incorrect">
        <source>Email or password incorrect.</source>
        <translation>E-Mail-Adresse oder Passwort ist falsch.</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message id="password_min_12_chars">
        <source>Password must be at least 12 characters long</source>
        <translation>Das Passwort muss mindestens 12 Zeichen lang sein</translation>
    </message>
    <message id="password_too_common">
        <source>This password is too common. Please choose a more unique password.</source>
        <translation>Dieses Passwort wird zu häufig verwendet. Bitte wählen Sie ein weniger gängiges Passwort.</translation>
    </message>
    <message id="password_repeating_chars">
        <source>Password cannot have more than 2 identical characters in a row</source>
        <translation>Das Passwort darf höchstens 2 gleiche Zeichen hintereinander enthalten</translation>
    </message>
    <message id="password_sequential_numbers">
        <source>Password cannot contain 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232)</source>
        <translation>Das Passwort darf keine 4 Ziffern hintereinander enthalten, die sich jeweils um 1 von der vorherigen unterscheiden (z. B. 1234, 4321 oder 1232)</translation>
    </message>
    <message id="password_requirements">
        <source>Password must be at least 12 characters long, with no more than 2 identical characters in a row and no 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232).</source>
        <translation>Das Passwort muss mindestens 12 Zeichen lang sein und darf weder mehr als 2 gleiche Zeichen hintereinander noch 4 Ziffern hintereinander enthalten, die sich jeweils um 1 von der vorherigen unterscheiden (z. B. 1234, 4321 oder 1232).</translation>
    </message>
    <message id="two_factor_title">
        <source>Two-Factor Authentication</source>
        <translation>Zwei-Faktor-Authentifizierung</translation>
    </message>
    <message id="two_factor_enter_code">
        <source>Verification Code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message id="two_factor_enter_authenticator">
        <source>Enter the code from your authenticator app</source>
        <translation>Geben Sie den Code aus Ihrer Authenticator-App ein</translation>
    </message>
    <message id="two_factor_code_sent">
        <source>A verification code has been sent to your email</source>
        <translation>Ein Bestätigungscode wurde an Ihre E-Mail-Adresse gesendet</translation>
    </message>
    <message id="two_factor_verify">
        <source>Verify</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="two_factor_invalid_code">
        <source>Invalid verification code. Please try again.</source>
        <translation>Ungültiger Bestätigungscode. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="two_factor_back_to_login">
        <source>Back to Login</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message id="data_processing_consent">
        <source>Data Processing Consent</source>
        <translation>Einwilligung zur Datenverarbeitung</translation>
    </message>
    <message id="technical_required">
        <source>Technical (Required)</source>
        <translation>Technisch (erforderlich)</translation>
    </message>
    <message id="technical_description">
        <source>Essential data processing for the service to function.</source>
        <translation>Für den Betrieb des Dienstes unbedingt erforderliche Datenverarbeitung.</translation>
    </message>
    <message id="analytics_optional">
        <source>Analytics (Optional)</source>
        <translation>Analyse (optional)</translation>
    </message>
    <message id="analytics_description">
        <source>Anonymized usage data to improve the app.</source>
        <translation>Anonymisierte Nutzungsdaten zur Verbesserung der App.</translation>
    </message>
    <message id="marketing_optional">
        <source>Marketing (Optional)</source>
        <translation>Marketing (optional)</translation>
    </message>
    <message id="marketing_description">
        <source>Receive product updates and promotional communications.</source>
        <translation>Produktneuigkeiten und Werbemitteilungen erhalten.</translation>
    </message>
    <message id="consent_dialog_title">
        <source>Data Preferences</source>
        <translation>Datenschutzeinstellungen</translation>
    </message>
    <message id="consent_dialog_description">
        <source>Please review and confirm your data processing preferences. You can change these at any time in Settings.</source>
        <translation>Bitte prüfen und bestätigen Sie Ihre Einstellungen zur Datenverarbeitung. Sie können diese jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message id="consent_technical_description">
        <source>Required for login, security, and app functionality.</source>
        <translation>Erforderlich für Anmeldung, Sicherheit und App-Funktionen.</translation>
    </message>
    <message id="consent_analytics_description">
        <source>Usage data helps us improve features and fix bugs.</source>
        <translation>Nutzungsdaten helfen uns, Funktionen zu verbessern und Fehler zu beheben.</translation>
    </message>
    <message id="consent_marketing_description">
        <source>Product updates, tips, and promotional offers.</source>
        <translation>Produktneuigkeiten, Tipps und Werbeangebote.</translation>
    </message>
    <message id="consent_save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="manage_consent">
        <source>Data Preferences</source>
        <translation>Datenschutzeinstellungen</translation>
    </message>
    <message id="products">
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message id="current_product">
        <source>Current product</source>
        <translation>Aktuelles Produkt</translation>
    </message>
    <message id="untitled_product">
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message id="remove_product">
        <source>Remove product</source>
        <translation>Produkt entfernen</translation>
    </message>
    <message id="remove_product_named">
        <source>Remove product {name}</source>
        <translation>Produkt {name} entfernen</translation>
    </message>
    <message id="search_products">
        <source>Search products...</source>
        <translation>Produkte suchen…</translation>
    </message>
    <message id="create_product">
        <source>Create Product</source>
        <translation>Produkt erstellen</translation>
    </message>
    <message id="update_product">
        <source>Update Product</source>
        <translation>Produkt aktualisieren</translation>
    </message>
    <message id="delete_product">
        <source>Delete Product</source>
        <translation>Produkt löschen</translation>
    </message>
    <message id="product_name">
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message id="product_category">
        <source>Product Category</source>
        <translation>Produktkategorie</translation>
    </message>
    <message id="sales_price">
        <source>Sales Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message id="product_type">
        <source>Product Type</source>
        <translation>Produkttyp</translation>
    </message>
    <message id="brand">
        <source>Brand</source>
        <translation>Marke</translation>
    </message>
    <message id="modify">
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message id="add_product">
        <source>Add Product</source>
        <translation>Produkt hinzufügen</translation>
    </message>
    <message id="general_info">
        <source>General Information</source>
        <translation>Allgemeine Informationen</translation>
    </message>
    <message id="attributes">
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message id="optional">
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message id="optional_count">
        <source>Optional ({count})</source>
        <translation>Optional ({count})</translation>
    </message>
    <message id="no_optional_fields">
        <source>No optional fields</source>
        <translation>Keine optionalen Felder</translation>
    </message>
    <message id="field_required">
        <source>This field is required</source>
        <translation>Dieses Feld ist ein Pflichtfeld</translation>
    </message>
    <message id="validation_required_fields_missing">
        <source>Please fill in all required fields before saving</source>
        <translation>Bitte füllen Sie vor dem Speichern alle Pflichtfelder aus</translation>
    </message>
    <message id="search_fields">
        <source>Search fields...</source>
        <translation>Felder suchen…</translation>
    </message>
    <message id="required_fields">
        <source>Required fields</source>
        <translation>Pflichtfelder</translation>
    </message>
    <message id="other_fields">
        <source>Other fields</source>
        <translation>Weitere Felder</translation>
    </message>
    <message id="attribute_name">
        <source>Attribute Name</source>
        <translation>Attributname</translation>
    </message>
    <message id="attribute_values">
        <source>Attribute Values (comma separated)</source>
        <translation>Attributwerte (durch Kommas getrennt)</translation>
    </message>
    <message id="add_attribute">
        <source>Add Attribute</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message id="clip">
        <source>Clip</source>
        <translation>Speichern</translation>
    </message>
    <message id="clip_all">
        <source>Clip All</source>
        <translation>Alle speichern</translation>
    </message>
    <message id="drafts_restored">
        <source>Unsaved products from your last session have been restored.</source>
        <translation>Ihre nicht gespeicherten Produkte vom letzten Mal sind wieder da.</translation>
    </message>
    <message id="copied_text_cut">
        <source>The copied text was longer than 1 MB: only its first megabyte was kept.</source>
        <translation>Der kopierte Text war länger als 1 MB: Nur das erste Megabyte wurde behalten.</translation>
    </message>
    <message id="service_product_answer_unreadable">
        <source>The service's answer to a new product is not an object</source>
        <translation>Die Antwort des Dienstes auf das neue Produkt ist kein JSON-Objekt</translation>
    </message>
    <message id="service_answer_no_tokens">
        <source>The service's answer holds no session tokens</source>
        <translation>Die Antwort des Dienstes enthält keine Sitzungstoken</translation>
    </message>
    <message id="service_answer_no_user">
        <source>The service's answer holds no user record</source>
        <translation>Die Antwort des Dienstes enthält keinen Benutzerdatensatz</translation>
    </message>
    <message id="service_user_no_id">
        <source>The service's user record has no id</source>
        <translation>Der Benutzerdatensatz des Dienstes hat keine ID</translation>
    </message>
    <message id="service_answer_no_company">
        <source>The service's answer names no company</source>
        <translation>Die Antwort des Dienstes nennt kein Unternehmen</translation>
    </message>
    <message id="keychain_unavailable">
        <source>The system keychain is locked or unavailable, so the product cannot be saved. Unlock it and try again: your products stay in the list.</source>
        <translation>Der Schlüsselbund des Systems ist gesperrt oder nicht verfügbar, daher kann das Produkt nicht gespeichert werden. Entsperren Sie ihn und versuchen Sie es erneut: Ihre Produkte bleiben in der Liste.</translation>
    </message>
    <message id="consent_not_saved">
        <source>Your privacy choices could not be saved. Please try again later in Settings.</source>
        <translation>Ihre Datenschutzeinstellungen konnten nicht gespeichert werden. Bitte versuchen Sie es später in den Einstellungen erneut.</translation>
    </message>
    <message id="continue_in_browser">
        <source>Continue in your browser…</source>
        <translation>Im Browser fortfahren…</translation>
    </message>
    <message id="continue_in_browser_message">
        <source>Sign in on the page that opened in your web browser. Trovique continues automatically once you are done.</source>
        <translation>Melden Sie sich auf der Seite an, die sich in Ihrem Webbrowser geöffnet hat. Sobald Sie fertig sind, fährt Trovique automatisch fort.</translation>
    </message>
    <message id="open_again">
        <source>Open again</source>
        <translation>Erneut öffnen</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Alles leeren</translation>
    </message>
    <message id="confirm_action">
        <source>Confirm Action</source>
        <translation>Aktion bestätigen</translation>
    </message>
    <message id="confirm_clear_all">
        <source>Are you sure you want to clear all data?</source>
        <translation>Möchten Sie wirklich alle Daten löschen?</translation>
    </message>
    <message id="tooltip_save_product">
        <source>Save current product to your CRM</source>
        <translation>Aktuelles Produkt im CRM speichern</translation>
    </message>
    <message id="tooltip_save_all_products">
        <source>Save all products to your CRM</source>
        <translation>Alle Produkte im CRM speichern</translation>
    </message>
    <message id="tooltip_clear_all_products">
        <source>Clear all products data</source>
        <translation>Daten aller Produkte löschen</translation>
    </message>
    <message id="tooltip_clear_field">
        <source>Clear field</source>
        <translation>Feld leeren</translation>
    </message>
    <message id="tooltip_send_feedback">
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message id="send_feedback">
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message id="feedback_rating">
        <source>How would you rate your experience?</source>
        <translation>Wie zufrieden sind Sie mit Trovique?</translation>
    </message>
    <message id="feedback_stars" numerus="yes">
        <source>{count} stars</source>
        <translation>
            <numerusform>{count} Stern</numerusform>
            <numerusform>{count} Sterne</numerusform>
        </translation>
    </message>
    <message id="feedback_comment">
        <source>Tell us more (optional)</source>
        <translation>Erzählen Sie uns mehr (optional)</translation>
    </message>
    <message id="feedback_comment_hint">
        <source>What do you like? What could be improved?</source>
        <translation>Was gefällt Ihnen? Was könnten wir besser machen?</translation>
    </message>
    <message id="feedback_rating_missing">
        <source>Please select a rating</source>
        <translation>Bitte wählen Sie eine Bewertung aus</translation>
    </message>
    <message id="feedback_thanks">
        <source>Thank you for your feedback!</source>
        <translation>Vielen Dank für Ihr Feedback!</translation>
    </message>
    <message id="feedback_failed">
        <source>Failed to submit feedback. Please try again.</source>
        <translation>Das Feedback konnte nicht gesendet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="tooltip_show_tutorial">
        <source>Show tutorial</source>
        <translation>Einführung anzeigen</translation>
    </message>
    <message id="tooltip_pause_clipboard">
        <source>Pause clipboard monitoring</source>
        <translation>Überwachung der Zwischenablage pausieren</translation>
    </message>
    <message id="tooltip_resume_clipboard">
        <source>Resume clipboard monitoring</source>
        <translation>Überwachung der Zwischenablage fortsetzen</translation>
    </message>
    <message id="tooltip_no_product_data">
        <source>No product data to save</source>
        <translation>Keine Produktdaten zum Speichern</translation>
    </message>
    <message id="duplicate_product_title">
        <source>Product already exists</source>
        <translation>Produkt bereits vorhanden</translation>
    </message>
    <message id="duplicate_product_same_sku">
        <source>A product with the SKU {sku} already exists: “{existing}”. Save “{product}” as a new product anyway?</source>
        <translation>Unter der Artikelnummer {sku} gibt es bereits „{existing}“. Möchten Sie „{product}“ trotzdem als neues Produkt speichern?</translation>
    </message>
    <message id="duplicate_product_same_name">
        <source>A product named “{existing}” already exists. Save “{product}” as a new product anyway?</source>
        <translation>Ein Produkt namens „{existing}“ gibt es bereits. Möchten Sie „{product}“ trotzdem als neues Produkt speichern?</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message id="skip_duplicate">
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message id="skip_all_duplicates">
        <source>Skip all duplicates</source>
        <translation>Alle Duplikate überspringen</translation>
    </message>
    <message id="duplicate_skipped">
        <source>Not saved: the product stays in the list</source>
        <translation>Nicht gespeichert – das Produkt bleibt in der Liste</translation>
    </message>
    <message id="duplicates_skipped_count" numerus="yes">
        <source>{count} products were skipped because they already exist; they stay in the list.</source>
        <translation>
            <numerusform>{count} Produkt wurde übersprungen, weil es bereits vorhanden ist. Es bleibt in der Liste.</numerusform>
            <numerusform>{count} Produkte wurden übersprungen, weil sie bereits vorhanden sind. Sie bleiben in der Liste.</numerusform>
        </translation>
    </message>
    <message id="no_product_saved">
        <source>No product was saved</source>
        <translation>Kein Produkt gespeichert</translation>
    </message>
    <message id="save_failed_title">
        <source>Error saving product {product}</source>
        <translation>„{product}“ konnte nicht gespeichert werden</translation>
    </message>
    <message id="unnamed_product">
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message id="product_number">
        <source>Product {number}</source>
        <translation>Produkt {number}</translation>
    </message>
    <message id="all_products_saved" numerus="yes">
        <source>All {count} products saved successfully!</source>
        <translation>
            <numerusform>{count} Produkt erfolgreich gespeichert!</numerusform>
            <numerusform>Alle {count} Produkte erfolgreich gespeichert!</numerusform>
        </translation>
    </message>
    <message id="products_saved_count" numerus="yes">
        <source>{count} products saved successfully.</source>
        <translation>
            <numerusform>{count} Produkt erfolgreich gespeichert.</numerusform>
            <numerusform>{count} Produkte erfolgreich gespeichert.</numerusform>
        </translation>
    </message>
    <message id="products_failed_count" numerus="yes">
        <source>{count} failed:</source>
        <translation>
            <numerusform>{count} Produkt konnte nicht gespeichert werden:</numerusform>
            <numerusform>{count} Produkte konnten nicht gespeichert werden:</numerusform>
        </translation>
    </message>
    <message id="save_all_failed" numerus="yes">
        <source>Failed to save {count} products:</source>
        <translation>
            <numerusform>{count} Produkt konnte nicht gespeichert werden:</numerusform>
            <numerusform>{count} Produkte konnten nicht gespeichert werden:</numerusform>
        </translation>
    </message>
    <message id="failed_product_line">
        <source>• {product}: {reason}</source>
        <translation>• {product}: {reason}</translation>
    </message>
    <message id="more_failures" numerus="yes">
        <source>...and {count} more</source>
        <translation>
            <numerusform>… und {count} weiteres</numerusform>
            <numerusform>… und {count} weitere</numerusform>
        </translation>
    </message>
    <message id="failed_products_remain">
        <source>Failed products remain in the list.</source>
        <translation>Nicht gespeicherte Produkte bleiben in der Liste.</translation>
    </message>
    <message id="partial_success">
        <source>Partial Success</source>
        <translation>Teilweise gespeichert</translation>
    </message>
    <message id="unknown_error">
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message id="store_sign_in_expired">
        <source>Your sign-in to the store has expired. Connect the store again to save.</source>
        <translation>Ihre Anmeldung beim Shop ist abgelaufen. Verbinden Sie den Shop erneut, um zu speichern.</translation>
    </message>
    <message id="unsaved_work_title">
        <source>Unsaved Work</source>
        <translation>Nicht gespeicherte Eingaben</translation>
    </message>
    <message id="unsaved_work_message">
        <source>You began to fill in the product. Are you sure you want to disconnect? You will lose your work.</source>
        <translation>Sie haben begonnen, das Produkt auszufüllen. Möchten Sie sich wirklich abmelden? Ihre Eingaben gehen dann verloren.</translation>
    </message>
    <message id="unsaved_products_title">
        <source>Unsaved Products</source>
        <translation>Nicht gespeicherte Produkte</translation>
    </message>
    <message id="unsaved_products_message" numerus="yes">
        <source>You have {count} unsaved products. They will be lost if you log out.</source>
        <translation>
            <numerusform>Sie haben {count} nicht gespeichertes Produkt. Es geht verloren, wenn Sie sich abmelden.</numerusform>
            <numerusform>Sie haben {count} nicht gespeicherte Produkte. Sie gehen verloren, wenn Sie sich abmelden.</numerusform>
        </translation>
    </message>
    <message id="log_out_anyway">
        <source>Log out anyway</source>
        <translation>Trotzdem abmelden</translation>
    </message>
    <message id="help_support">
        <source>Help &amp; Support</source>
        <translation>Hilfe &amp; Support</translation>
    </message>
    <message id="clear_copy_board">
        <source>Clear copy board</source>
        <translation>Kopierte Einträge löschen</translation>
    </message>
    <message id="delete_named">
        <source>Delete {name}</source>
        <translation>{name} löschen</translation>
    </message>
    <message id="copied_image_number">
        <source>Image {number}</source>
        <translation>Bild {number}</translation>
    </message>
    <message id="clipboard_image_hint">
        <source>If the copied image doesn't appear, please try using a different browser</source>
        <translation>Falls das kopierte Bild nicht angezeigt wird, versuchen Sie es bitte mit einem anderen Browser</translation>
    </message>
    <message id="fetch_product_data">
        <source>Fetch product data</source>
        <translation>Produktdaten abrufen</translation>
    </message>
    <message id="fetch_product_data_from">
        <source>Fetch product data from {name}</source>
        <translation>Produktdaten von {name} abrufen</translation>
    </message>
    <message id="ai_setup_in_progress">
        <source>AI setup in progress</source>
        <translation>KI wird eingerichtet</translation>
    </message>
    <message id="fetching_product_data">
        <source>Fetching product data...</source>
        <translation>Produktdaten werden abgerufen…</translation>
    </message>
    <message id="product_data_found">
        <source>Product data found</source>
        <translation>Produktdaten gefunden</translation>
    </message>
    <message id="product_data_found_ai">
        <source>Product data extracted (AI: {provider})</source>
        <translation>Produktdaten extrahiert (KI: {provider})</translation>
    </message>
    <message id="product_data_found_rule_based">
        <source>Product data extracted (rule-based)</source>
        <translation>Produktdaten extrahiert (regelbasiert)</translation>
    </message>
    <message id="product_data_found_ai_fallback">
        <source>AI unavailable: {reason}. Used rule-based extraction.</source>
        <translation>KI nicht verfügbar: {reason}. Regelbasierte Extraktion verwendet.</translation>
    </message>
    <message id="ai_not_configured">
        <source>AI not configured or disabled</source>
        <translation>KI nicht eingerichtet oder deaktiviert</translation>
    </message>
    <message id="ai_all_failed">
        <source>All AI providers failed</source>
        <translation>Alle KI-Anbieter sind gescheitert</translation>
    </message>
    <message id="ai_config_not_loaded">
        <source>Failed to load AI configuration</source>
        <translation>Die KI-Konfiguration konnte nicht geladen werden</translation>
    </message>
    <message id="ai_page_not_fetched">
        <source>Failed to fetch URL</source>
        <translation>Die URL konnte nicht abgerufen werden</translation>
    </message>
    <message id="ai_page_not_readable">
        <source>{address}: the page cannot be read by a model</source>
        <translation>{address}: Die Seite kann von keinem Modell gelesen werden</translation>
    </message>
    <message id="ai_address_not_secure">
        <source>The address of {provider} does not use https: {host}</source>
        <translation>Die Adresse von {provider} verwendet kein https: {host}</translation>
    </message>
    <message id="ai_empty_answer">
        <source>Empty response from {provider}</source>
        <translation>leere Antwort von {provider}</translation>
    </message>
    <message id="ai_model_said">
        <source>{message}</source>
        <translation>Das Modell antwortete „{message}“</translation>
    </message>
    <message id="ai_ollama_failed">
        <source>Ollama request failed</source>
        <translation>Die Ollama-Anfrage ist fehlgeschlagen</translation>
    </message>
    <message id="ai_answer_not_json">
        <source>Failed to parse AI response as JSON</source>
        <translation>Die KI-Antwort konnte nicht als JSON gelesen werden</translation>
    </message>
    <message id="ai_answer_unexpected">
        <source>The answer of {provider} has an unexpected shape</source>
        <translation>Die Antwort von {provider} hat eine unerwartete Form</translation>
    </message>
    <message id="extracting_product_data">
        <source>Extracting product data…</source>
        <translation>Produktdaten werden extrahiert…</translation>
    </message>
    <message id="no_product_data_found">
        <source>No product data found at this URL</source>
        <translation>Unter dieser URL wurden keine Produktdaten gefunden</translation>
    </message>
    <message id="page_timed_out">
        <source>The page did not answer in time: it timed out after {seconds} seconds</source>
        <translation>Die Seite hat nicht rechtzeitig geantwortet: Zeitüberschreitung nach {seconds} Sekunden</translation>
    </message>
    <message id="page_too_large">
        <source>The page is too large to read: more than {megabytes} MB</source>
        <translation>Die Seite ist zu groß zum Lesen: mehr als {megabytes} MB</translation>
    </message>
    <message id="page_too_long_to_read">
        <source>The page took too long to read</source>
        <translation>Das Lesen der Seite hat zu lange gedauert</translation>
    </message>
    <message id="page_answered_status">
        <source>The page could not be fetched: it answered with status {status}</source>
        <translation>Die Seite konnte nicht abgerufen werden: Sie antwortete mit dem Status {status}</translation>
    </message>
    <message id="page_unreachable">
        <source>The page could not be reached</source>
        <translation>Die Seite ist nicht erreichbar</translation>
    </message>
    <message id="page_not_decoded">
        <source>The page {address} cannot be decoded</source>
        <translation>Die Seite {address} kann nicht dekodiert werden</translation>
    </message>
    <message id="fetch_all_pages" numerus="yes">
        <source>Fetch all {count} pages</source>
        <translation>
            <numerusform>{count} Seite abrufen</numerusform>
            <numerusform>Alle {count} Seiten abrufen</numerusform>
        </translation>
    </message>
    <message id="fetch_all_pages_tooltip">
        <source>Fetch the product data from every copied URL, one new product per URL</source>
        <translation>Produktdaten aller kopierten URLs abrufen und für jede URL ein neues Produkt anlegen</translation>
    </message>
    <message id="fetch_all_progress">
        <source>Fetching page {current} of {total}</source>
        <translation>Seite {current} von {total} wird abgerufen</translation>
    </message>
    <message id="fetch_all_stopping">
        <source>Stopping after this page…</source>
        <translation>Wird nach dieser Seite beendet…</translation>
    </message>
    <message id="fetch_all_result" numerus="yes">
        <source>Product data found on {found} of {count} pages</source>
        <translation>
            <numerusform>Produktdaten auf {found} von {count} Seite gefunden</numerusform>
            <numerusform>Produktdaten auf {found} von {count} Seiten gefunden</numerusform>
        </translation>
    </message>
    <message id="fetch_all_cancelled" numerus="yes">
        <source>Cancelled after {done} of {count} pages; product data found on {found}</source>
        <translation>
            <numerusform>Nach {done} von {count} Seite abgebrochen – Produktdaten auf {found} davon gefunden</numerusform>
            <numerusform>Nach {done} von {count} Seiten abgebrochen – Produktdaten auf {found} davon gefunden</numerusform>
        </translation>
    </message>
    <message id="extraction_failed">
        <source>Extraction failed: {error}</source>
        <translation>Extraktion fehlgeschlagen: {error}</translation>
    </message>
    <message id="no_crm_admin">
        <source>No CRM connection configured. Please connect to {website} to configure your CRM connection.</source>
        <translation>Keine CRM-Verbindung konfiguriert. Bitte melden Sie sich unter {website} an, um Ihre CRM-Verbindung zu konfigurieren.</translation>
    </message>
    <message id="no_crm_user">
        <source>Please contact your admin to configure a CRM connection.</source>
        <translation>Bitte wenden Sie sich an Ihren Administrator, um eine CRM-Verbindung zu konfigurieren.</translation>
    </message>
    <message id="crm_load_failed">
        <source>Your company's CRM settings could not be loaded: {reason}</source>
        <translation>Die CRM-Einstellungen Ihres Unternehmens konnten nicht geladen werden: {reason}</translation>
    </message>
    <message id="value_source_structured_data">
        <source>structured data</source>
        <translation>strukturierte Daten</translation>
    </message>
    <message id="value_source_page">
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message id="value_price_sale">
        <source>sale</source>
        <translation>Angebotspreis</translation>
    </message>
    <message id="value_price_regular">
        <source>regular</source>
        <translation>Normalpreis</translation>
    </message>
    <message id="value_price_from">
        <source>from</source>
        <translation>ab</translation>
    </message>
    <message id="value_price_to">
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message id="variants_limited">
        <source>The page states more variants than a product can have (at most 3 options and 2,048 variants): the first ones were kept.</source>
        <translation>Die Seite nennt mehr Varianten, als ein Produkt haben kann (3 Optionen und 2.048 Varianten): Die ersten wurden übernommen.</translation>
    </message>
    <message id="value_source_ai">
        <source>AI: {provider}</source>
        <translation>KI: {provider}</translation>
    </message>
    <message id="configure_crm">
        <source>Configure CRM</source>
        <translation>CRM konfigurieren</translation>
    </message>
    <message id="crm_login">
        <source>CRM Login</source>
        <translation>CRM-Anmeldung</translation>
    </message>
    <message id="crm_login_description">
        <source>Enter your CRM credentials to access product data. Your credentials are stored securely on this device.</source>
        <translation>Geben Sie Ihre CRM-Zugangsdaten ein, um auf Produktdaten zuzugreifen. Ihre Zugangsdaten werden sicher auf diesem Gerät gespeichert.</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message id="username_required">
        <source>Please enter your username</source>
        <translation>Bitte geben Sie Ihren Benutzernamen ein</translation>
    </message>
    <message id="password_required">
        <source>Please enter your password</source>
        <translation>Bitte geben Sie Ihr Passwort ein</translation>
    </message>
    <message id="odoo_address_not_secure">
        <source>The Odoo address must start with https://</source>
        <translation>Die Odoo-Adresse muss mit https:// beginnen</translation>
    </message>
    <message id="api_key">
        <source>API Key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message id="api_key_required">
        <source>Please enter your API key</source>
        <translation>Bitte geben Sie Ihren API-Schlüssel ein</translation>
    </message>
    <message id="odoo_api_key_help">
        <source>Make a key in Odoo under Preferences → Account Security → New API Key (it lasts at most three months). Your Odoo password is never asked for.</source>
        <translation>Erstellen Sie einen Schlüssel in Odoo unter Einstellungen → Kontosicherheit → Neuer API-Schlüssel (höchstens drei Monate gültig). Ihr Odoo-Passwort wird nie abgefragt.</translation>
    </message>
    <message id="odoo_password_help">
        <source>Odoo 13 and older have no API keys: this field takes your Odoo password.</source>
        <translation>Odoo 13 und ältere Versionen haben keine API-Schlüssel: In dieses Feld gehört Ihr Odoo-Passwort.</translation>
    </message>
    <message id="odoo_plain_http_title">
        <source>Unencrypted connection</source>
        <translation>Unverschlüsselte Verbindung</translation>
    </message>
    <message id="odoo_plain_http_question">
        <source>This Odoo address is not encrypted: your API key crosses your network in the clear. Connect anyway?</source>
        <translation>Diese Odoo-Adresse ist nicht verschlüsselt: Ihr API-Schlüssel geht im Klartext durch Ihr Netzwerk. Trotzdem verbinden?</translation>
    </message>
    <message id="connect_anyway">
        <source>Connect anyway</source>
        <translation>Trotzdem verbinden</translation>
    </message>
    <message id="odoo_plain_http_declined">
        <source>Nothing was sent: the connection to this Odoo address is not encrypted.</source>
        <translation>Es wurde nichts gesendet: Die Verbindung zu dieser Odoo-Adresse ist nicht verschlüsselt.</translation>
    </message>
    <message id="odoo_password_replaced">
        <source>Trovique now signs in to Odoo with an API key instead of your password. Make a key in Odoo and sign in again; your products stay here.</source>
        <translation>Trovique meldet sich bei Odoo jetzt mit einem API-Schlüssel statt mit Ihrem Passwort an. Erstellen Sie einen Schlüssel in Odoo und melden Sie sich erneut an; Ihre Produkte bleiben erhalten.</translation>
    </message>
    <message id="odoo_not_odoo">
        <source>{address} does not answer as an Odoo server. Check the Odoo address in your company's CRM settings.</source>
        <translation>{address} antwortet nicht wie ein Odoo-Server. Prüfen Sie die Odoo-Adresse in den CRM-Einstellungen Ihres Unternehmens.</translation>
    </message>
    <message id="odoo_unreachable">
        <source>Odoo at {address} could not be reached: {cause}</source>
        <translation>Odoo unter {address} ist nicht erreichbar: {cause}</translation>
    </message>
    <message id="odoo_server_error">
        <source>The Odoo server answered with an error (HTTP {status}). Please try again later.</source>
        <translation>Der Odoo-Server hat mit einem Fehler geantwortet (HTTP {status}). Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="odoo_key_refused">
        <source>Odoo refused the API key: it may have expired or been deleted. Make a new key in Odoo (Preferences → Account Security → New API Key) and sign in again.</source>
        <translation>Odoo hat den API-Schlüssel abgelehnt: Er ist vielleicht abgelaufen oder wurde gelöscht. Erstellen Sie in Odoo einen neuen Schlüssel (Einstellungen → Kontosicherheit → Neuer API-Schlüssel) und melden Sie sich erneut an.</translation>
    </message>
    <message id="odoo_login_refused">
        <source>Odoo refused this username and API key. Check both; the key may have expired.</source>
        <translation>Odoo hat diesen Benutzernamen und API-Schlüssel abgelehnt. Prüfen Sie beides; der Schlüssel ist vielleicht abgelaufen.</translation>
    </message>
    <message id="odoo_password_refused">
        <source>Odoo refused this username and password.</source>
        <translation>Odoo hat diesen Benutzernamen und dieses Passwort abgelehnt.</translation>
    </message>
    <message id="odoo_database_unknown">
        <source>The Odoo server has no database “{database}”. Check the database name in your company's CRM settings.</source>
        <translation>Der Odoo-Server hat keine Datenbank „{database}“. Prüfen Sie den Datenbanknamen in den CRM-Einstellungen Ihres Unternehmens.</translation>
    </message>
    <message id="odoo_access_denied">
        <source>Your Odoo user may not do this. Odoo says: {message}</source>
        <translation>Ihr Odoo-Benutzer darf das nicht. Odoo meldet: {message}</translation>
    </message>
    <message id="odoo_refused">
        <source>Odoo refused the request: {message}</source>
        <translation>Odoo hat die Anfrage abgelehnt: {message}</translation>
    </message>
    <message id="odoo_bad_answer">
        <source>Odoo gave an answer that Trovique cannot read ({detail}).</source>
        <translation>Odoo hat eine Antwort gegeben, die Trovique nicht lesen kann ({detail}).</translation>
    </message>
    <message id="odoo_address_refused">
        <source>The Odoo address {address} is not encrypted: it must start with https://. Nothing was sent.</source>
        <translation>Die Odoo-Adresse {address} ist nicht verschlüsselt: Sie muss mit https:// beginnen. Es wurde nichts gesendet.</translation>
    </message>
    <message id="odoo_plain_http_refused">
        <source>The Odoo address {address} is not encrypted, and connecting to it unencrypted was not allowed. Nothing was sent.</source>
        <translation>Die Odoo-Adresse {address} ist nicht verschlüsselt, und eine unverschlüsselte Verbindung wurde nicht erlaubt. Es wurde nichts gesendet.</translation>
    </message>
    <message id="odoo_picture_too_large">
        <source>The picture has {megapixels} megapixels; Odoo takes at most 50. Please use a smaller picture.</source>
        <translation>Das Bild hat {megapixels} Megapixel; Odoo nimmt höchstens 50. Bitte verwenden Sie ein kleineres Bild.</translation>
    </message>
    <message id="odoo_not_signed_in">
        <source>Not signed in to Odoo. Sign in again to save.</source>
        <translation>Nicht bei Odoo angemeldet. Melden Sie sich erneut an, um zu speichern.</translation>
    </message>
    <message id="odoo_references_removed">
        <source>Odoo did not take the variants' references, so the product was removed from Odoo again: {cause}</source>
        <translation>Odoo hat die Artikelnummern der Varianten nicht übernommen, daher wurde das Produkt wieder aus Odoo entfernt: {cause}</translation>
    </message>
    <message id="odoo_references_kept">
        <source>Odoo did not take the variants' references, and the product stays in Odoo without them: {cause}</source>
        <translation>Odoo hat die Artikelnummern der Varianten nicht übernommen, und das Produkt bleibt ohne sie in Odoo: {cause}</translation>
    </message>
    <message id="connect_to_crm">
        <source>Connect to CRM</source>
        <translation>Mit CRM verbinden</translation>
    </message>
    <message id="shopify_login_description">
        <source>Connect with your Shopify staff account to access product data. You will be redirected to Shopify to authorize access.</source>
        <translation>Melden Sie sich mit Ihrem Shopify-Mitarbeiterkonto an, um auf Produktdaten zuzugreifen. Sie werden zu Shopify weitergeleitet, um den Zugriff zu autorisieren.</translation>
    </message>
    <message id="connect_with_shopify">
        <source>Connect with Shopify</source>
        <translation>Mit Shopify verbinden</translation>
    </message>
    <message id="crm_not_configured">
        <source>CRM connection not configured. Please configure CRM in the Admin Portal.</source>
        <translation>CRM-Verbindung nicht eingerichtet. Bitte richten Sie das CRM im Admin-Portal ein.</translation>
    </message>
    <message id="shopify_store_not_configured">
        <source>Shopify store domain not configured</source>
        <translation>Shopify-Shop-Domain nicht eingerichtet</translation>
    </message>
    <message id="shopify_client_id_not_configured">
        <source>Shopify client ID not configured</source>
        <translation>Shopify-Client-ID nicht eingerichtet</translation>
    </message>
    <message id="shopify_auth_failed">
        <source>Shopify authentication failed</source>
        <translation>Die Anmeldung bei Shopify ist fehlgeschlagen</translation>
    </message>
    <message id="shopify_missing_token">
        <source>Missing access token or shop domain</source>
        <translation>Zugriffstoken oder Shop-Domain fehlt</translation>
    </message>
    <message id="shopify_no_token">
        <source>The code exchange gave no access token</source>
        <translation>Der Austausch des Codes hat kein Zugriffstoken ergeben</translation>
    </message>
    <message id="connecting">
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message id="shopify_own_app_title">
        <source>Or with the store's own app</source>
        <translation>Oder mit der eigenen App des Shops</translation>
    </message>
    <message id="shopify_own_app_description">
        <source>If the store's app settings keep Trovique's app out, create an app for this store in Shopify's Dev Dashboard, install it on the store, and enter its Client ID and Client secret here. An Admin API access token made in the store's admin (shpat_…) works in place of the secret.</source>
        <translation>Wenn die App-Einstellungen des Shops die App von Trovique nicht zulassen, erstellen Sie im Dev Dashboard von Shopify eine App für diesen Shop, installieren Sie sie im Shop und geben Sie hier ihre Client-ID und ihr Client-Secret ein. Ein im Shop-Admin erstelltes Admin-API-Zugriffstoken (shpat_…) kann anstelle des Secrets verwendet werden.</translation>
    </message>
    <message id="shopify_store_address">
        <source>Store address</source>
        <translation>Shop-Adresse</translation>
    </message>
    <message id="shopify_client_id">
        <source>Client ID</source>
        <translation>Client-ID</translation>
    </message>
    <message id="shopify_client_secret">
        <source>Client secret or access token</source>
        <translation>Client-Secret oder Zugriffstoken</translation>
    </message>
    <message id="connect_with_own_app">
        <source>Connect with the store's app</source>
        <translation>Mit der App des Shops verbinden</translation>
    </message>
    <message id="shopify_forbidden">
        <source>The store refused this connection (its app settings or permissions). If its app settings keep Trovique's app out, connect with the store's own app instead.</source>
        <translation>Der Shop hat diese Verbindung abgelehnt (App-Einstellungen oder Berechtigungen). Wenn seine App-Einstellungen die App von Trovique nicht zulassen, verbinden Sie sich stattdessen mit der eigenen App des Shops.</translation>
    </message>
    <message id="shopify_throttled">
        <source>The store is busy with too many requests. Please try again in a moment.</source>
        <translation>Der Shop erhält zu viele Anfragen. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message id="shopify_rejected">
        <source>The store did not take the product: {message}</source>
        <translation>Der Shop hat das Produkt nicht angenommen: {message}</translation>
    </message>
    <message id="shopify_failed">
        <source>The store could not take the request: {message}</source>
        <translation>Der Shop konnte die Anfrage nicht verarbeiten: {message}</translation>
    </message>
    <message id="shopify_status">
        <source>The store answered with an error (HTTP {status}).</source>
        <translation>Der Shop hat mit einem Fehler geantwortet (HTTP {status}).</translation>
    </message>
    <message id="shopify_status_message">
        <source>The store answered with an error (HTTP {status}): {message}</source>
        <translation>Der Shop hat mit einem Fehler geantwortet (HTTP {status}): {message}</translation>
    </message>
    <message id="shopify_no_answer">
        <source>The store did not answer: {message}</source>
        <translation>Der Shop hat nicht geantwortet: {message}</translation>
    </message>
    <message id="no_answer_within">
        <source>No answer within {seconds} seconds</source>
        <translation>keine Antwort innerhalb von {seconds} s</translation>
    </message>
    <message id="shopify_too_many_options">
        <source>A Shopify product takes at most 3 attributes (its options): remove the others before saving.</source>
        <translation>Ein Shopify-Produkt nimmt höchstens 3 Attribute (seine Optionen) an: Entfernen Sie die übrigen vor dem Speichern.</translation>
    </message>
    <message id="shopify_too_many_variants">
        <source>These attributes make more combinations than a Shopify product takes (at most 2,048 variants): remove some values before saving.</source>
        <translation>Diese Attribute ergeben mehr Kombinationen, als ein Shopify-Produkt annimmt (höchstens 2.048 Varianten): Entfernen Sie vor dem Speichern einige Werte.</translation>
    </message>
    <message id="shopify_picture_refused">
        <source>The store did not take the picture: {message}</source>
        <translation>Der Shop hat das Bild nicht angenommen: {message}</translation>
    </message>
    <message id="shopify_app_refused">
        <source>The store did not accept these app credentials: {message}</source>
        <translation>Der Shop hat diese App-Zugangsdaten nicht akzeptiert: {message}</translation>
    </message>
    <message id="shopify_other_store">
        <source>{store} is not your company's store ({expected}): nothing was connected.</source>
        <translation>{store} ist nicht der Shop Ihres Unternehmens ({expected}): Es wurde nichts verbunden.</translation>
    </message>
    <message id="shopify_redirect_not_secure">
        <source>Your company's Shopify settings name a redirect address that is not secure (https). Ask your administrator to correct it.</source>
        <translation>Die Shopify-Einstellungen Ihres Unternehmens nennen eine Weiterleitungsadresse, die nicht sicher ist (https). Bitten Sie Ihren Administrator, sie zu korrigieren.</translation>
    </message>
    <message id="update_banner_text">
        <source>A new version ({version}) is available. Please download the latest version from the website.</source>
        <translation>Eine neue Version ({version}) ist verfügbar. Bitte laden Sie die neueste Version von der Website herunter.</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message id="download_update">
        <source>Download Update</source>
        <translation>Update herunterladen</translation>
    </message>
    <message id="update_browser_opened">
        <source>A new version is available. Your browser should have opened the download page.</source>
        <translation>Eine neue Version ist verfügbar. Ihr Browser sollte die Downloadseite geöffnet haben.</translation>
    </message>
    <message id="update_copy_link">
        <source>A new version is available. Please copy the link below to download:</source>
        <translation>Eine neue Version ist verfügbar. Bitte kopieren Sie den folgenden Link, um sie herunterzuladen:</translation>
    </message>
    <message id="update_paste_in_browser">
        <source>If the webpage did not open, please copy this link and paste it in your browser.</source>
        <translation>Falls sich die Webseite nicht geöffnet hat, kopieren Sie bitte diesen Link und fügen Sie ihn in Ihren Browser ein.</translation>
    </message>
    <message id="copy_link">
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message id="link_copied">
        <source>Link copied to clipboard</source>
        <translation>Link in die Zwischenablage kopiert</translation>
    </message>
    <message id="tutorial_welcome_title">
        <source>Welcome to Trovique</source>
        <translation>Willkommen bei Trovique</translation>
    </message>
    <message id="tutorial_welcome_desc">
        <source>To use the application, simply copy the data - text or images - you need to create your product. This data can come from anywhere: PDFs, Excel sheets, documents, webpages. Make sure the monitoring is running.</source>
        <translation>Kopieren Sie einfach die Daten – Text oder Bilder –, die Sie zum Anlegen Ihres Produkts benötigen. Die Daten können aus beliebigen Quellen stammen: PDFs, Excel-Tabellen, Dokumenten, Webseiten. Achten Sie darauf, dass die Überwachung aktiv ist.</translation>
    </message>
    <message id="tutorial_privacy_warning_title">
        <source>Privacy Warning</source>
        <translation>Datenschutzhinweis</translation>
    </message>
    <message id="tutorial_privacy_warning_desc">
        <source>Be careful, everything you copy will be recorded here. Your sensitive data might become visible so pause the monitoring with this button.</source>
        <translation>Vorsicht: Alles, was Sie kopieren, wird hier erfasst. Vertrauliche Daten könnten dadurch sichtbar werden – pausieren Sie die Überwachung daher mit dieser Schaltfläche.</translation>
    </message>
    <message id="tutorial_clipboard_monitoring_title">
        <source>Clipboard Monitoring</source>
        <translation>Überwachung der Zwischenablage</translation>
    </message>
    <message id="tutorial_clipboard_monitoring_desc">
        <source>Pause or resume clipboard monitoring. When active, copied text and images appear automatically in the panels.</source>
        <translation>Überwachung der Zwischenablage pausieren oder fortsetzen. Ist sie aktiv, erscheinen kopierte Texte und Bilder automatisch in den Bereichen.</translation>
    </message>
    <message id="tutorial_url_extraction_title">
        <source>URL Product Extraction</source>
        <translation>Produktdaten aus URLs</translation>
    </message>
    <message id="tutorial_url_extraction_desc">
        <source>Copy a product URL from any website and Trovique will automatically try to extract product data (name, price, images, specifications). Note: This feature uses web scraping and results may be imprecise or incomplete depending on the website structure.</source>
        <translation>Kopieren Sie die URL eines Produkts von einer beliebigen Website, und Trovique versucht automatisch, die Produktdaten (Name, Preis, Bilder, technische Daten) zu extrahieren. Hinweis: Diese Funktion nutzt Web-Scraping. Je nach Aufbau der Website können die Ergebnisse ungenau oder unvollständig sein.</translation>
    </message>
    <message id="tutorial_clipboard_items_title">
        <source>Clipboard Items</source>
        <translation>Einträge der Zwischenablage</translation>
    </message>
    <message id="tutorial_clipboard_items_desc">
        <source>Copied text appears here. Click an item to select it, then click a form field to paste automatically.</source>
        <translation>Hier erscheint kopierter Text. Klicken Sie auf einen Eintrag, um ihn auszuwählen, und dann auf ein Formularfeld, um ihn automatisch einzufügen.</translation>
    </message>
    <message id="tutorial_product_list_title">
        <source>Product List</source>
        <translation>Produktliste</translation>
    </message>
    <message id="tutorial_product_list_desc">
        <source>Your products appear here. Click any product card to edit it in the form panel.</source>
        <translation>Hier erscheinen Ihre Produkte. Klicken Sie auf eine Produktkarte, um das Produkt im Formularbereich zu bearbeiten.</translation>
    </message>
    <message id="tutorial_add_product_title">
        <source>Add New Product</source>
        <translation>Neues Produkt hinzufügen</translation>
    </message>
    <message id="tutorial_add_product_desc">
        <source>Create a new product. The form on the right will be ready for input.</source>
        <translation>Legen Sie ein neues Produkt an. Das Formular auf der rechten Seite ist dann bereit für Ihre Eingaben.</translation>
    </message>
    <message id="tutorial_product_form_title">
        <source>Product Form</source>
        <translation>Produktformular</translation>
    </message>
    <message id="tutorial_product_form_desc">
        <source>Fill in product details here. Required fields are marked and must be completed before saving.</source>
        <translation>Geben Sie hier die Produktdetails ein. Pflichtfelder sind gekennzeichnet und müssen vor dem Speichern ausgefüllt werden.</translation>
    </message>
    <message id="tutorial_save_product_title">
        <source>Save Product</source>
        <translation>Produkt speichern</translation>
    </message>
    <message id="tutorial_save_product_desc">
        <source>Save the current product to your CRM. Ensure all required fields are filled.</source>
        <translation>Speichern Sie das aktuelle Produkt in Ihrem CRM. Achten Sie darauf, dass alle Pflichtfelder ausgefüllt sind.</translation>
    </message>
    <message id="tutorial_save_all_title">
        <source>Save All Products</source>
        <translation>Alle Produkte speichern</translation>
    </message>
    <message id="tutorial_save_all_desc">
        <source>Save all products in your list to the CRM at once.</source>
        <translation>Speichern Sie alle Produkte Ihrer Liste auf einmal im CRM.</translation>
    </message>
    <message id="tutorial_help_title">
        <source>Need Help?</source>
        <translation>Brauchen Sie Hilfe?</translation>
    </message>
    <message id="tutorial_help_desc">
        <source>Click this button anytime to replay the tutorial. Happy cataloging!</source>
        <translation>Klicken Sie jederzeit auf diese Schaltfläche, um die Einführung erneut zu starten. Viel Spaß beim Katalogisieren!</translation>
    </message>
    <message id="tutorial_next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="tutorial_done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="tutorial_skip">
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message id="tutorial_i_understand">
        <source>I Understand</source>
        <translation>Verstanden</translation>
    </message>
    <message id="tutorial_got_it">
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message id="how_can_we_help">
        <source>How can we help?</source>
        <translation>Wie können wir helfen?</translation>
    </message>
    <message id="help_subtitle">
        <source>Browse our frequently asked questions or create a support ticket.</source>
        <translation>Durchsuchen Sie die häufig gestellten Fragen oder erstellen Sie ein Support-Ticket.</translation>
    </message>
    <message id="my_tickets">
        <source>My Tickets</source>
        <translation>Meine Tickets</translation>
    </message>
    <message id="still_need_help">
        <source>Still need help?</source>
        <translation>Brauchen Sie noch Hilfe?</translation>
    </message>
    <message id="still_need_help_desc">
        <source>Create a support ticket and our team will get back to you.</source>
        <translation>Erstellen Sie ein Support-Ticket, und unser Team meldet sich bei Ihnen.</translation>
    </message>
    <message id="need_more_help">
        <source>Need more help?</source>
        <translation>Benötigen Sie weitere Hilfe?</translation>
    </message>
    <message id="need_more_help_desc">
        <source>Contact your organization administrator for support.</source>
        <translation>Wenden Sie sich für Unterstützung an den Administrator Ihrer Organisation.</translation>
    </message>
    <message id="create_ticket">
        <source>Create Ticket</source>
        <translation>Ticket erstellen</translation>
    </message>
    <message id="faq_getting_started">
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message id="faq_how_connect_crm">
        <source>How do I connect my CRM?</source>
        <translation>Wie verbinde ich mein CRM?</translation>
    </message>
    <message id="faq_how_connect_crm_answer">
        <source>Go to the admin portal, navigate to CRM Connection, and enter your CRM credentials. We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</source>
        <translation>Öffnen Sie das Admin-Portal, wechseln Sie zu „CRM-Verbindung“ und geben Sie Ihre CRM-Zugangsdaten ein. Derzeit unterstützen wir Odoo (Community und Enterprise) und Shopify. Weitere Integrationen folgen in Kürze.</translation>
    </message>
    <message id="faq_what_crm_supported">
        <source>What CRM systems are supported?</source>
        <translation>Welche CRM-Systeme werden unterstützt?</translation>
    </message>
    <message id="faq_what_crm_supported_answer">
        <source>We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</source>
        <translation>Derzeit unterstützen wir Odoo (Community und Enterprise) und Shopify. Weitere Integrationen folgen in Kürze.</translation>
    </message>
    <message id="faq_how_invite_team">
        <source>How do I invite team members?</source>
        <translation>Wie lade ich Teammitglieder ein?</translation>
    </message>
    <message id="faq_how_invite_team_answer">
        <source>In the back office ({website}), go to Users and click "Invite User". Enter their email address and they will receive an invitation to join your organization.</source>
        <translation>Gehen Sie im Backoffice ({website}) zu „Benutzer“ und klicken Sie auf „Benutzer einladen“. Geben Sie die E-Mail-Adresse der Person ein. Sie erhält dann eine Einladung, Ihrer Organisation beizutreten.</translation>
    </message>
    <message id="faq_crm_connection">
        <source>CRM Connection</source>
        <translation>CRM-Verbindung</translation>
    </message>
    <message id="faq_odoo_failed">
        <source>My Odoo connection failed - what should I check?</source>
        <translation>Meine Odoo-Verbindung ist fehlgeschlagen – was sollte ich prüfen?</translation>
    </message>
    <message id="faq_odoo_failed_answer">
        <source>Verify that: 1) Your Odoo URL is correct and accessible, 2) Your database name matches exactly, 3) Your credentials are valid, 4) API access is enabled in Odoo.</source>
        <translation>Prüfen Sie Folgendes: 1) Ihre Odoo-URL ist korrekt und erreichbar, 2) der Datenbankname stimmt exakt überein, 3) Ihre Zugangsdaten sind gültig, 4) der API-Zugriff ist in Odoo aktiviert.</translation>
    </message>
    <message id="faq_odoo_database">
        <source>How do I find my Odoo database name?</source>
        <translation>Wie finde ich den Namen meiner Odoo-Datenbank?</translation>
    </message>
    <message id="faq_odoo_database_answer">
        <source>The database name appears in your Odoo URL after logging in, or you can find it in Settings &gt; Technical &gt; System Parameters.</source>
        <translation>Der Datenbankname erscheint nach der Anmeldung in Ihrer Odoo-URL. Alternativ finden Sie ihn unter Einstellungen &gt; Technisch &gt; Systemparameter.</translation>
    </message>
    <message id="faq_multiple_crm">
        <source>Can I connect multiple CRMs?</source>
        <translation>Kann ich mehrere CRMs verbinden?</translation>
    </message>
    <message id="faq_multiple_crm_answer">
        <source>Currently, each organization connects to one primary CRM. Contact support if you need multi-CRM connectivity.</source>
        <translation>Derzeit ist jede Organisation mit einem primären CRM verbunden. Wenden Sie sich an den Support, wenn Sie mehrere CRMs anbinden möchten.</translation>
    </message>
    <message id="faq_field_config">
        <source>Field Configuration</source>
        <translation>Feldkonfiguration</translation>
    </message>
    <message id="faq_reorder_fields">
        <source>How do I reorder product fields?</source>
        <translation>Wie ändere ich die Reihenfolge der Produktfelder?</translation>
    </message>
    <message id="faq_reorder_fields_answer">
        <source>In the back office ({website}), go to Field Configuration. Drag and drop fields to change their order, or click on a field to edit its visibility and display settings.</source>
        <translation>Gehen Sie im Backoffice ({website}) zu „Feldkonfiguration“. Ziehen Sie Felder per Drag-and-drop an die gewünschte Position, oder klicken Sie auf ein Feld, um seine Sichtbarkeit und Anzeigeeinstellungen zu bearbeiten.</translation>
    </message>
    <message id="faq_hide_fields">
        <source>Can I hide fields from the form?</source>
        <translation>Kann ich Felder im Formular ausblenden?</translation>
    </message>
    <message id="faq_hide_fields_answer">
        <source>Yes, in Field Configuration you can toggle visibility for each field. Hidden fields will not appear in the desktop app.</source>
        <translation>Ja, in der Feldkonfiguration können Sie die Sichtbarkeit jedes Felds ein- und ausschalten. Ausgeblendete Felder erscheinen nicht in der Desktop-App.</translation>
    </message>
    <message id="faq_fields_not_showing">
        <source>Why are my CRM fields not showing?</source>
        <translation>Warum werden meine CRM-Felder nicht angezeigt?</translation>
    </message>
    <message id="faq_fields_not_showing_answer">
        <source>Make sure to click "Sync Fields" in the back office after connecting your CRM. This fetches the latest field definitions from your CRM system.</source>
        <translation>Klicken Sie nach dem Verbinden Ihres CRM im Backoffice unbedingt auf „Felder synchronisieren“. Dadurch werden die aktuellen Felddefinitionen aus Ihrem CRM-System abgerufen.</translation>
    </message>
    <message id="faq_account">
        <source>Account Management</source>
        <translation>Kontoverwaltung</translation>
    </message>
    <message id="faq_change_password">
        <source>How do I change my password?</source>
        <translation>Wie ändere ich mein Passwort?</translation>
    </message>
    <message id="faq_change_password_answer">
        <source>Go to Settings in the back office ({website}) and select "Change Password". You will need to enter your current password to set a new one.</source>
        <translation>Öffnen Sie im Backoffice ({website}) die Einstellungen und wählen Sie „Passwort ändern“. Um ein neues Passwort festzulegen, müssen Sie Ihr aktuelles Passwort eingeben.</translation>
    </message>
    <message id="faq_update_company">
        <source>How do I update my company name?</source>
        <translation>Wie ändere ich meinen Firmennamen?</translation>
    </message>
    <message id="faq_update_company_answer">
        <source>In Settings, you can edit your organization display name. This change will be reflected across all team members.</source>
        <translation>In den Einstellungen können Sie den Anzeigenamen Ihrer Organisation bearbeiten. Die Änderung gilt für alle Teammitglieder.</translation>
    </message>
    <message id="faq_delete_account">
        <source>How do I delete my account?</source>
        <translation>Wie lösche ich mein Konto?</translation>
    </message>
    <message id="faq_delete_account_answer">
        <source>Contact support to request account deletion. For regular users, this removes only your personal account from the organization. If you are an admin and want to delete the entire organization, please specify that in your request.</source>
        <translation>Wenden Sie sich an den Support, um die Löschung Ihres Kontos zu beantragen. Bei regulären Benutzern wird nur Ihr persönliches Konto aus der Organisation entfernt. Wenn Sie Administrator sind und die gesamte Organisation löschen möchten, geben Sie dies bitte in Ihrer Anfrage an.</translation>
    </message>
    <message id="my_support_tickets">
        <source>My Support Tickets</source>
        <translation>Meine Support-Tickets</translation>
    </message>
    <message id="new_ticket">
        <source>New Ticket</source>
        <translation>Neues Ticket</translation>
    </message>
    <message id="filter">
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message id="filter_all">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="filter_open">
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message id="filter_in_progress">
        <source>In Progress</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message id="filter_awaiting_reply">
        <source>Awaiting Reply</source>
        <translation>Wartet auf Antwort</translation>
    </message>
    <message id="filter_resolved">
        <source>Resolved</source>
        <translation>Gelöst</translation>
    </message>
    <message id="ticket_status_closed">
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message id="ticket_category_general">
        <source>General Question</source>
        <translation>Allgemeine Frage</translation>
    </message>
    <message id="ticket_category_technical">
        <source>Technical Issue</source>
        <translation>Technisches Problem</translation>
    </message>
    <message id="ticket_category_billing">
        <source>Billing</source>
        <translation>Abrechnung</translation>
    </message>
    <message id="ticket_category_feature_request">
        <source>Feature Request</source>
        <translation>Funktionswunsch</translation>
    </message>
    <message id="ticket_category_bug_report">
        <source>Bug Report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message id="ticket_priority_low">
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message id="ticket_priority_medium">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="ticket_priority_high">
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message id="no_tickets_filter">
        <source>No tickets match this filter</source>
        <translation>Keine Tickets entsprechen diesem Filter</translation>
    </message>
    <message id="no_tickets_yet">
        <source>No support tickets yet</source>
        <translation>Noch keine Support-Tickets</translation>
    </message>
    <message id="no_tickets_desc">
        <source>Create a ticket when you need help</source>
        <translation>Erstellen Sie ein Ticket, wenn Sie Hilfe benötigen</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="reply_needed">
        <source>Reply needed</source>
        <translation>Antwort erforderlich</translation>
    </message>
    <message id="failed_load_tickets">
        <source>Failed to load tickets</source>
        <translation>Tickets konnten nicht geladen werden</translation>
    </message>
    <message id="ticket_number">
        <source>Ticket #{number}</source>
        <translation>Ticket Nr. {number}</translation>
    </message>
    <message id="ticket_number_short">
        <source>#{number}</source>
        <translation>Nr. {number}</translation>
    </message>
    <message id="ticket_details">
        <source>Ticket Details</source>
        <translation>Ticketdetails</translation>
    </message>
    <message id="created">
        <source>Created {date} {time}</source>
        <translation>Erstellt am {date} um {time}</translation>
    </message>
    <message id="created_today_at">
        <source>Created Today at {time}</source>
        <translation>Heute um {time} erstellt</translation>
    </message>
    <message id="created_yesterday_at">
        <source>Created Yesterday at {time}</source>
        <translation>Gestern um {time} erstellt</translation>
    </message>
    <message id="support_label">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="you_label">
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message id="type_reply">
        <source>Type your reply...</source>
        <translation>Antwort eingeben…</translation>
    </message>
    <message id="send">
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message id="sending">
        <source>Sending...</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message id="ticket_closed_message">
        <source>This ticket is closed and cannot receive replies</source>
        <translation>Dieses Ticket ist geschlossen. Antworten sind nicht mehr möglich</translation>
    </message>
    <message id="reply_sent">
        <source>Reply sent successfully</source>
        <translation>Antwort erfolgreich gesendet</translation>
    </message>
    <message id="failed_send_reply">
        <source>Failed to send reply</source>
        <translation>Antwort konnte nicht gesendet werden</translation>
    </message>
    <message id="ticket_not_found">
        <source>Ticket not found</source>
        <translation>Ticket nicht gefunden</translation>
    </message>
    <message id="failed_load_ticket">
        <source>Failed to load ticket</source>
        <translation>Ticket konnte nicht geladen werden</translation>
    </message>
    <message id="today_at">
        <source>Today at {time}</source>
        <translation>Heute um {time}</translation>
    </message>
    <message id="yesterday_at">
        <source>Yesterday at {time}</source>
        <translation>Gestern um {time}</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message id="age_minutes">
        <source>{count}m ago</source>
        <translation>vor {count} Min.</translation>
    </message>
    <message id="age_hours">
        <source>{count}h ago</source>
        <translation>vor {count} Std.</translation>
    </message>
    <message id="age_days" numerus="yes">
        <source>{count}d ago</source>
        <translation>
            <numerusform>vor {count} Tag</numerusform>
            <numerusform>vor {count} Tagen</numerusform>
        </translation>
    </message>
    <message id="create_support_ticket">
        <source>Create Support Ticket</source>
        <translation>Support-Ticket erstellen</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message id="subject">
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message id="subject_hint">
        <source>Brief summary of your issue</source>
        <translation>Kurze Zusammenfassung Ihres Anliegens</translation>
    </message>
    <message id="subject_required">
        <source>Please enter a subject</source>
        <translation>Bitte geben Sie einen Betreff ein</translation>
    </message>
    <message id="subject_min_length">
        <source>Subject must be at least 5 characters</source>
        <translation>Der Betreff muss mindestens 5 Zeichen lang sein</translation>
    </message>
    <message id="subject_max_length">
        <source>Subject must be {max} characters or less</source>
        <translation>Der Betreff darf höchstens {max} Zeichen lang sein</translation>
    </message>
    <message id="message">
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message id="message_hint">
        <source>Describe your issue in detail...</source>
        <translation>Beschreiben Sie Ihr Anliegen möglichst genau…</translation>
    </message>
    <message id="message_required">
        <source>Please enter a message</source>
        <translation>Bitte geben Sie eine Nachricht ein</translation>
    </message>
    <message id="message_min_length">
        <source>Message must be at least 20 characters</source>
        <translation>Die Nachricht muss mindestens 20 Zeichen lang sein</translation>
    </message>
    <message id="ticket_created">
        <source>Support ticket created successfully</source>
        <translation>Support-Ticket erfolgreich erstellt</translation>
    </message>
    <message id="ticket_create_failed">
        <source>Failed to create ticket. Please try again.</source>
        <translation>Das Ticket konnte nicht erstellt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="clipboard_paused">
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message id="clipboard_paused_tip">
        <source>Nothing you copy is recorded until you resume.</source>
        <translation>Nichts, was Sie kopieren, wird aufgezeichnet, bis Sie fortsetzen.</translation>
    </message>
    <message id="include_fetched_pages" numerus="yes">
        <source>Include {count} pages fetched already</source>
        <translation>
            <numerusform>{count} bereits abgerufene Seite einbeziehen</numerusform>
            <numerusform>{count} bereits abgerufene Seiten einbeziehen</numerusform>
        </translation>
    </message>
    <message id="copy_board_cleared">
        <source>Copy board cleared</source>
        <translation>Kopierte Einträge gelöscht</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="products_cleared">
        <source>All products were cleared</source>
        <translation>Alle Produkte wurden entfernt</translation>
    </message>
    <message id="product_removed">
        <source>“{name}” was removed from the list</source>
        <translation>„{name}“ wurde aus der Liste entfernt</translation>
    </message>
    <message id="page_fetched">
        <source>Fetched</source>
        <translation>Abgerufen</translation>
    </message>
    <message id="page_saved_service">
        <source>Saved to the Trovique service</source>
        <translation>Im Trovique-Dienst gespeichert</translation>
    </message>
    <message id="page_saved_odoo">
        <source>Saved to Odoo</source>
        <translation>In Odoo gespeichert</translation>
    </message>
    <message id="page_saved_shopify">
        <source>Saved to Shopify</source>
        <translation>In Shopify gespeichert</translation>
    </message>
    <message id="fetch_again_title">
        <source>Page fetched already</source>
        <translation>Seite bereits abgerufen</translation>
    </message>
    <message id="fetch_again_message">
        <source>A product was made from {address} in this session already. Fetch the page again into a new product?</source>
        <translation>Aus {address} wurde in dieser Sitzung bereits ein Produkt erstellt. Die Seite erneut in ein neues Produkt abrufen?</translation>
    </message>
    <message id="fetch_again">
        <source>Fetch again</source>
        <translation>Erneut abrufen</translation>
    </message>
    <message id="duplicate_saved_same_sku">
        <source>“{existing}” with the SKU {sku} was saved from this computer on {date}. Save “{product}” again as a new product?</source>
        <translation>„{existing}“ mit der Artikelnummer {sku} wurde am {date} von diesem Computer aus gespeichert. „{product}“ erneut als neues Produkt speichern?</translation>
    </message>
    <message id="duplicate_saved_same_page">
        <source>“{existing}” was saved from the same page on {date}. Save “{product}” again as a new product?</source>
        <translation>„{existing}“ wurde am {date} von derselben Seite gespeichert. „{product}“ erneut als neues Produkt speichern?</translation>
    </message>
    <message id="duplicate_saved_same_name">
        <source>A product named “{existing}” was saved from this computer on {date}. Save “{product}” again as a new product?</source>
        <translation>Ein Produkt namens „{existing}“ wurde am {date} von diesem Computer aus gespeichert. „{product}“ erneut als neues Produkt speichern?</translation>
    </message>
    <message id="remove_attribute_named">
        <source>Remove attribute {name}</source>
        <translation>Attribut {name} entfernen</translation>
    </message>
    <message id="page_fetched_no_data">
        <source>No product data on this page</source>
        <translation>Keine Produktdaten auf dieser Seite</translation>
    </message>
    <message id="clear_field_named">
        <source>Clear {name}</source>
        <translation>„{name}“ leeren</translation>
    </message>
    <message id="fetch_step_page">
        <source>Download the page</source>
        <translation>Seite herunterladen</translation>
    </message>
    <message id="fetch_step_models">
        <source>Ask the language models</source>
        <translation>Sprachmodelle befragen</translation>
    </message>
    <message id="fetch_step_model_named">
        <source>Ask {model}</source>
        <translation>{model} befragen</translation>
    </message>
    <message id="fetch_step_no_models">
        <source>No language model set up</source>
        <translation>Kein Sprachmodell eingerichtet</translation>
    </message>
    <message id="fetch_step_rules">
        <source>Read the product by the rules</source>
        <translation>Produkt nach den Regeln lesen</translation>
    </message>
    <message id="saving_to_service">
        <source>Saving to Trovique</source>
        <translation>Speichern in Trovique</translation>
    </message>
    <message id="saving_to_odoo">
        <source>Saving to Odoo · {database}</source>
        <translation>Speichern in Odoo · {database}</translation>
    </message>
    <message id="saving_to_shopify">
        <source>Saving to the Shopify store {store}</source>
        <translation>Speichern im Shopify-Shop {store}</translation>
    </message>
    <message id="product_saved">
        <source>Product saved successfully</source>
        <translation>Produkt erfolgreich gespeichert</translation>
    </message>
    <message id="product_saved_to_service">
        <source>Saved to Trovique</source>
        <translation>Gespeichert in Trovique</translation>
    </message>
    <message id="product_saved_to_odoo">
        <source>Saved to Odoo · {database}</source>
        <translation>Gespeichert in Odoo · {database}</translation>
    </message>
    <message id="product_saved_to_shopify">
        <source>Saved to the Shopify store {store}</source>
        <translation>Gespeichert im Shopify-Shop {store}</translation>
    </message>
    <message id="open_in_odoo">
        <source>Open in Odoo</source>
        <translation>In Odoo öffnen</translation>
    </message>
    <message id="open_in_shopify">
        <source>Open in Shopify</source>
        <translation>In Shopify öffnen</translation>
    </message>
    <message id="open_page">
        <source>Open page</source>
        <translation>Seite öffnen</translation>
    </message>
    <message id="open_page_named">
        <source>Open {name} in the browser</source>
        <translation>{name} im Browser öffnen</translation>
    </message>
    <message id="picture_box_tip">
        <source>Click to put in the picture picked in the clipboard, or to see this one at full size; a picture dropped here goes in too</source>
        <translation>Klicken, um das in der Zwischenablage gewählte Bild einzusetzen oder dieses in voller Größe zu sehen; ein hierher gezogenes Bild wird ebenfalls eingesetzt</translation>
    </message>
    <message id="picture_strip_empty">
        <source>Copy a picture in any program, or drop one here</source>
        <translation>Kopieren Sie ein Bild in einem beliebigen Programm oder ziehen Sie es hierher</translation>
    </message>
    <message id="read_only_field_tip">
        <source>Optional fields are filled from the product page when it is fetched; they cannot be typed in</source>
        <translation>Optionale Felder werden beim Abrufen der Produktseite ausgefüllt und können nicht eingegeben werden</translation>
    </message>
    <message id="view_full_size">
        <source>View full size</source>
        <translation>In voller Größe ansehen</translation>
    </message>
    <message id="tooltip_with_keys">
        <source>{tip} ({keys})</source>
        <translation>{tip} ({keys})</translation>
    </message>
    <message id="keyboard_shortcuts">
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="shortcut_clip">
        <source>Save the product (Clip)</source>
        <translation>Produkt speichern (Clip)</translation>
    </message>
    <message id="shortcut_clip_all">
        <source>Save all products (Clip All)</source>
        <translation>Alle Produkte speichern (Clip All)</translation>
    </message>
    <message id="shortcut_fetch">
        <source>Fetch the page address picked in the clipboard, else the newest one</source>
        <translation>Die in der Zwischenablage gewählte Seitenadresse abrufen, sonst die neueste</translation>
    </message>
    <message id="shortcut_add_product">
        <source>Add a product</source>
        <translation>Produkt hinzufügen</translation>
    </message>
    <message id="shortcut_find_field">
        <source>Find a field</source>
        <translation>Feld suchen</translation>
    </message>
    <message id="shortcut_pause_clipboard">
        <source>Pause or resume the clipboard</source>
        <translation>Zwischenablage anhalten oder fortsetzen</translation>
    </message>
    <message id="shortcut_help">
        <source>Open the help</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message id="search_clipboard">
        <source>Search the clipboard</source>
        <translation>Zwischenablage durchsuchen</translation>
    </message>
    <message id="clipboard_empty">
        <source>Copy a product page's address in any program</source>
        <translation>Kopieren Sie die Adresse einer Produktseite in einem beliebigen Programm</translation>
    </message>
    <message id="clipboard_no_match">
        <source>No entry holds {query}</source>
        <translation>Kein Eintrag enthält {query}</translation>
    </message>
    <message id="status_connected">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="status_not_connected">
        <source>Not signed in yet: sign in to save there</source>
        <translation>Noch nicht angemeldet: melden Sie sich an, um dort zu speichern</translation>
    </message>
    <message id="status_clipboard_paused">
        <source>Clipboard paused</source>
        <translation>Zwischenablage angehalten</translation>
    </message>
    <message id="connected_to_service">
        <source>Connected to Trovique</source>
        <translation>Mit Trovique verbunden</translation>
    </message>
    <message id="connected_to_odoo">
        <source>Connected to Odoo · {database}</source>
        <translation>Mit Odoo · {database} verbunden</translation>
    </message>
    <message id="connected_to_shopify">
        <source>Connected to the Shopify store {store}</source>
        <translation>Mit dem Shopify-Shop {store} verbunden</translation>
    </message>
    <message id="open_product_page">
        <source>Open the page this product came from</source>
        <translation>Die Seite öffnen, von der dieses Produkt stammt</translation>
    </message>
    <message id="save_to_service_instead">
        <source>Save to Trovique instead</source>
        <translation>Stattdessen in Trovique speichern</translation>
    </message>
</context>
</TS>
