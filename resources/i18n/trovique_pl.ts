<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="app_name">
        <source>Trovique</source>
        <translation>Trovique</translation>
    </message>
    <message id="app_subtitle">
        <source>Multi-CRM Product Management</source>
        <translation>Zarządzanie produktami w wielu systemach CRM</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Ładowanie…</translation>
    </message>
    <message id="loading_app">
        <source>Loading Trovique...</source>
        <translation>Ładowanie Trovique…</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="english">
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message id="french">
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message id="german">
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message id="spanish">
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message id="polish">
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message id="choose_theme">
        <source>Choose Theme</source>
        <translation>Wybierz motyw</translation>
    </message>
    <message id="theme_ocean">
        <source>Ocean</source>
        <translation>Ocean</translation>
    </message>
    <message id="theme_ocean_description">
        <source>Calm cyan tones</source>
        <translation>Spokojne odcienie cyjanu</translation>
    </message>
    <message id="theme_sage">
        <source>Sage</source>
        <translation>Szałwia</translation>
    </message>
    <message id="theme_sage_description">
        <source>Soft green tones</source>
        <translation>Łagodne odcienie zieleni</translation>
    </message>
    <message id="theme_mocha">
        <source>Mocha</source>
        <translation>Mokka</translation>
    </message>
    <message id="theme_mocha_description">
        <source>Warm brown tones</source>
        <translation>Ciepłe odcienie brązu</translation>
    </message>
    <message id="theme_slate">
        <source>Slate</source>
        <translation>Łupek</translation>
    </message>
    <message id="theme_slate_description">
        <source>Neutral gray tones</source>
        <translation>Neutralne odcienie szarości</translation>
    </message>
    <message id="theme_rose">
        <source>Rose</source>
        <translation>Róż</translation>
    </message>
    <message id="theme_rose_description">
        <source>Soft pink tones</source>
        <translation>Łagodne odcienie różu</translation>
    </message>
    <message id="theme_amethyst">
        <source>Amethyst</source>
        <translation>Ametyst</translation>
    </message>
    <message id="theme_amethyst_description">
        <source>Rich purple tones</source>
        <translation>Głębokie odcienie fioletu</translation>
    </message>
    <message id="theme_midnight">
        <source>Dark Mode</source>
        <translation>Tryb ciemny</translation>
    </message>
    <message id="theme_midnight_description">
        <source>Easy on the eyes</source>
        <translation>Przyjazny dla oczu</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message id="about_legal">
        <source>© 2026 Trovique. All rights reserved.</source>
        <translation>© 2026 Trovique. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message id="version">
        <source>Version {version}</source>
        <translation>Wersja {version}</translation>
    </message>
    <message id="session_expired">
        <source>Session Expired</source>
        <translation>Sesja wygasła</translation>
    </message>
    <message id="session_expired_message">
        <source>Your session has expired. Please log in again.</source>
        <translation>Twoja sesja wygasła. Zaloguj się ponownie.</translation>
    </message>
    <message id="error_server">
        <source>Server error. Please try again later.</source>
        <translation>Błąd serwera. Spróbuj ponownie później.</translation>
    </message>
    <message id="error_invalid_request">
        <source>Invalid request. Please check your input.</source>
        <translation>Nieprawidłowe żądanie. Sprawdź wprowadzone dane.</translation>
    </message>
    <message id="error_invalid_credentials">
        <source>Invalid email or password. Please try again.</source>
        <translation>Nieprawidłowy adres e-mail lub hasło. Spróbuj ponownie.</translation>
    </message>
    <message id="error_access_denied">
        <source>Access denied. You don't have permission.</source>
        <translation>Odmowa dostępu. Nie masz uprawnień.</translation>
    </message>
    <message id="error_not_found">
        <source>Service not found. Please try again later.</source>
        <translation>Nie znaleziono usługi. Spróbuj ponownie później.</translation>
    </message>
    <message id="error_check_input">
        <source>Please check your input and try again.</source>
        <translation>Sprawdź wprowadzone dane i spróbuj ponownie.</translation>
    </message>
    <message id="error_too_many_attempts">
        <source>Too many attempts. Please wait a moment.</source>
        <translation>Zbyt wiele prób. Poczekaj chwilę.</translation>
    </message>
    <message id="error_timeout">
        <source>Connection timed out. Please check your internet.</source>
        <translation>Przekroczono limit czasu połączenia. Sprawdź połączenie z internetem.</translation>
    </message>
    <message id="error_certificate">
        <source>Security certificate error.</source>
        <translation>Błąd certyfikatu bezpieczeństwa.</translation>
    </message>
    <message id="error_bad_response">
        <source>Invalid response from server.</source>
        <translation>Nieprawidłowa odpowiedź serwera.</translation>
    </message>
    <message id="error_cancelled">
        <source>Request was cancelled.</source>
        <translation>Żądanie zostało anulowane.</translation>
    </message>
    <message id="error_no_connection">
        <source>Unable to connect. Please check your internet.</source>
        <translation>Nie można nawiązać połączenia. Sprawdź połączenie z internetem.</translation>
    </message>
    <message id="error_connection">
        <source>Connection error. Please try again.</source>
        <translation>Błąd połączenia. Spróbuj ponownie.</translation>
    </message>
    <message id="error_unexpected">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Wystąpił nieoczekiwany błąd. Spróbuj ponownie.</translation>
    </message>
    <message id="user_info_timed_out">
        <source>User info request timed out</source>
        <translation>Upłynął czas oczekiwania na dane użytkownika</translation>
    </message>
    <message id="crm_connection_timed_out">
        <source>CRM connection info request timed out</source>
        <translation>Upłynął czas oczekiwania na dane połączenia z CRM</translation>
    </message>
    <message id="field_schema_timed_out">
        <source>Field schema request timed out</source>
        <translation>Upłynął czas oczekiwania na schemat pól</translation>
    </message>
    <message id="keychain_not_available">
        <source>The system keychain is not available ({error}). Trovique keeps your session and CRM credentials only there: unlock or start your keychain and try again.</source>
        <translation>Systemowy pęk kluczy jest niedostępny ({error}). Trovique przechowuje sesję i dane logowania do CRM tylko tam: odblokuj lub uruchom pęk kluczy i spróbuj ponownie.</translation>
    </message>
    <message id="login">
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message id="logout">
        <source>Logout</source>
        <translation>Wyloguj się</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Zaloguj się</translation>
    </message>
    <message id="sign_in_with_email">
        <source>Sign in with Email</source>
        <translation>Zaloguj się przez e-mail</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message id="back_to_oauth">
        <source>Back to OAuth</source>
        <translation>Wróć do logowania OAuth</translation>
    </message>
    <message id="full_name">
        <source>Full Name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message id="please_enter_email">
        <source>Please enter your email</source>
        <translation>Podaj adres e-mail</translation>
    </message>
    <message id="please_enter_valid_email">
        <source>Please enter a valid email</source>
        <translation>Podaj prawidłowy adres e-mail</translation>
    </message>
    <message id="please_enter_password">
        <source>Please enter your password</source>
        <translation>Podaj hasło</translation>
    </message>
    <message id="show_password">
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message id="hide_password">
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message id="please_enter_name">
        <source>Please enter your name</source>
        <translation>Podaj imię i nazwisko</translation>
    </message>
    <message id="password_min_length">
        <source>Password must be at least 8 characters</source>
        <translation>Hasło musi mieć co najmniej 8 znaków</translation>
    </message>
    <message id="no_oauth_providers">
        <source>No OAuth providers configured</source>
        <translation>Nie skonfigurowano dostawców OAuth</translation>
    </message>
    <message id="use_email_password">
        <source>Please use email/password authentication</source>
        <translation>Zaloguj się za pomocą adresu e-mail i hasła</translation>
    </message>
    <message id="sign_in_with">
        <source>Sign in with {provider}</source>
        <translation>Zaloguj się przez {provider}</translation>
    </message>
    <message id="or_sign_in_with">
        <source>Or sign in with</source>
        <translation>Lub zaloguj się przez</translation>
    </message>
    <message id="or_register_with">
        <source>Or register with</source>
        <translation>Lub zarejestruj się przez</translation>
    </message>
    <message id="register_with">
        <source>Register with {provider}</source>
        <translation>Zarejestruj się przez {provider}</translation>
    </message>
    <message id="error_loading_providers">
        <source>Error loading providers</source>
        <translation>Błąd wczytywania dostawców logowania</translation>
    </message>
    <message id="no_oauth_providers_configured">
        <source>No OAuth providers configured</source>
        <translation>Nie skonfigurowano dostawców OAuth</translation>
    </message>
    <message id="please_use_email_password">
        <source>Please use email/password authentication</source>
        <translation>Zaloguj się za pomocą adresu e-mail i hasła</translation>
    </message>
    <message id="sign_in_with_provider">
        <source>Sign in with {provider}</source>
        <translation>Zaloguj się przez {provider}</translation>
    </message>
    <message id="register_mode">
        <source>Register</source>
        <translation>Rejestracja</translation>
    </message>
    <message id="sign_in_mode">
        <source>Sign In</source>
        <translation>Logowanie</translation>
    </message>
    <message id="remember_me">
        <source>Remember me for 30 days</source>
        <translation>Zapamiętaj mnie przez 30 dni</translation>
    </message>
    <message id="auth_failed">
        <source>Authentication failed</source>
        <translation>Uwierzytelnianie nie powiodło się</translation>
    </message>
    <message id="auth_cancelled">
        <source>Authentication cancelled</source>
        <translation>Uwierzytelnianie anulowane</translation>
    </message>
    <message id="oauth_no_code">
        <source>No authorization code received</source>
        <translation>Nie otrzymano kodu autoryzacji</translation>
    </message>
    <message id="oauth_state_mismatch">
        <source>State mismatch - possible CSRF attack</source>
        <translation>Niezgodność stanu – możliwy atak CSRF</translation>
    </message>
    <message id="oauth_no_account">
        <source>No account found for {email}. Please register first, then sign in with {provider}.</source>
        <translation>Nie znaleziono konta dla {email}. Najpierw się zarejestruj, a potem zaloguj się przez {provider}.</translation>
    </message>
    <message id="sign_in_cancelled">
        <source>The sign-in was cancelled</source>
        <translation>Logowanie zostało anulowane</translation>
    </message>
    <message id="sign_in_ended">
        <source>The sign-in was cancelled: the program ends</source>
        <translation>Logowanie zostało anulowane: program kończy działanie</translation>
    </message>
    <message id="sign_in_timed_out">
        <source>The sign-in timed out in the browser</source>
        <translation>Upłynął czas na zalogowanie się w przeglądarce</translation>
    </message>
    <message id="sign_in_window_failed">
        <source>The sign-in window could not be opened</source>
        <translation>Nie udało się otworzyć okna logowania</translation>
    </message>
    <message id="sign_in_no_browser">
        <source>No web browser could be opened for the sign-in</source>
        <translation>Nie udało się otworzyć przeglądarki do logowania</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message id="please_confirm_password">
        <source>Please confirm your password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message id="passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message id="email_already_registered">
        <source>This email is already registered.</source>
        <translation>Ten adres e-mail jest już zarejestrowany.</translation>
    </message>
    <message id="email_or_password_incorrect">
        <source>Email or password incorrect.</source>
        <translation>Nieprawidłowy adres e-mail lub hasło.</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Utwórz konto</translation>
    </message>
    <message id="password_min_12_chars">
        <source>Password must be at least 12 characters long</source>
        <translation>Hasło musi mieć co najmniej 12 znaków</translation>
    </message>
    <message id="password_too_common">
        <source>This password is too common. Please choose a more unique password.</source>
        <translation>To hasło jest zbyt popularne. Wybierz mniej oczywiste hasło.</translation>
    </message>
    <message id="password_repeating_chars">
        <source>Password cannot have more than 2 identical characters in a row</source>
        <translation>Hasło nie może zawierać więcej niż 2 identycznych znaków z rzędu</translation>
    </message>
    <message id="password_sequential_numbers">
        <source>Password cannot contain 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232)</source>
        <translation>Hasło nie może zawierać 4 cyfr z rzędu, z których każda różni się o 1 od poprzedniej (np. 1234, 4321 lub 1232)</translation>
    </message>
    <message id="password_requirements">
        <source>Password must be at least 12 characters long, with no more than 2 identical characters in a row and no 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232).</source>
        <translation>Hasło musi mieć co najmniej 12 znaków i nie może zawierać więcej niż 2 identycznych znaków z rzędu ani 4 cyfr z rzędu, z których każda różni się o 1 od poprzedniej (np. 1234, 4321 lub 1232).</translation>
    </message>
    <message id="two_factor_title">
        <source>Two-Factor Authentication</source>
        <translation>Uwierzytelnianie dwuskładnikowe</translation>
    </message>
    <message id="two_factor_enter_code">
        <source>Verification Code</source>
        <translation>Kod weryfikacyjny</translation>
    </message>
    <message id="two_factor_enter_authenticator">
        <source>Enter the code from your authenticator app</source>
        <translation>Wpisz kod z aplikacji uwierzytelniającej</translation>
    </message>
    <message id="two_factor_code_sent">
        <source>A verification code has been sent to your email</source>
        <translation>Kod weryfikacyjny został wysłany na Twój adres e-mail</translation>
    </message>
    <message id="two_factor_verify">
        <source>Verify</source>
        <translation>Zweryfikuj</translation>
    </message>
    <message id="two_factor_invalid_code">
        <source>Invalid verification code. Please try again.</source>
        <translation>Nieprawidłowy kod weryfikacyjny. Spróbuj ponownie.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="two_factor_back_to_login">
        <source>Back to Login</source>
        <translation>Wróć do logowania</translation>
    </message>
    <message id="data_processing_consent">
        <source>Data Processing Consent</source>
        <translation>Zgoda na przetwarzanie danych</translation>
    </message>
    <message id="technical_required">
        <source>Technical (Required)</source>
        <translation>Techniczne (wymagane)</translation>
    </message>
    <message id="technical_description">
        <source>Essential data processing for the service to function.</source>
        <translation>Przetwarzanie danych niezbędne do działania usługi.</translation>
    </message>
    <message id="analytics_optional">
        <source>Analytics (Optional)</source>
        <translation>Analityczne (opcjonalne)</translation>
    </message>
    <message id="analytics_description">
        <source>Anonymized usage data to improve the app.</source>
        <translation>Zanonimizowane dane o korzystaniu z aplikacji, które pomagają ją ulepszać.</translation>
    </message>
    <message id="marketing_optional">
        <source>Marketing (Optional)</source>
        <translation>Marketingowe (opcjonalne)</translation>
    </message>
    <message id="marketing_description">
        <source>Receive product updates and promotional communications.</source>
        <translation>Otrzymuj informacje o nowościach w produkcie i materiały promocyjne.</translation>
    </message>
    <message id="consent_dialog_title">
        <source>Data Preferences</source>
        <translation>Preferencje dotyczące danych</translation>
    </message>
    <message id="consent_dialog_description">
        <source>Please review and confirm your data processing preferences. You can change these at any time in Settings.</source>
        <translation>Przejrzyj i potwierdź swoje preferencje dotyczące przetwarzania danych. Możesz je zmienić w dowolnym momencie w Ustawieniach.</translation>
    </message>
    <message id="consent_technical_description">
        <source>Required for login, security, and app functionality.</source>
        <translation>Wymagane do logowania, zapewnienia bezpieczeństwa i działania aplikacji.</translation>
    </message>
    <message id="consent_analytics_description">
        <source>Usage data helps us improve features and fix bugs.</source>
        <translation>Dane o korzystaniu z aplikacji pomagają nam ulepszać funkcje i naprawiać błędy.</translation>
    </message>
    <message id="consent_marketing_description">
        <source>Product updates, tips, and promotional offers.</source>
        <translation>Nowości w produkcie, porady i oferty promocyjne.</translation>
    </message>
    <message id="consent_save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="manage_consent">
        <source>Data Preferences</source>
        <translation>Preferencje dotyczące danych</translation>
    </message>
    <message id="products">
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
    <message id="current_product">
        <source>Current product</source>
        <translation>Bieżący produkt</translation>
    </message>
    <message id="untitled_product">
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message id="remove_product">
        <source>Remove product</source>
        <translation>Usuń z listy</translation>
    </message>
    <message id="remove_product_named">
        <source>Remove product {name}</source>
        <translation>Usuń {name} z listy</translation>
    </message>
    <message id="search_products">
        <source>Search products...</source>
        <translation>Szukaj produktów…</translation>
    </message>
    <message id="create_product">
        <source>Create Product</source>
        <translation>Utwórz produkt</translation>
    </message>
    <message id="update_product">
        <source>Update Product</source>
        <translation>Zaktualizuj produkt</translation>
    </message>
    <message id="delete_product">
        <source>Delete Product</source>
        <translation>Usuń produkt</translation>
    </message>
    <message id="product_name">
        <source>Product Name</source>
        <translation>Nazwa produktu</translation>
    </message>
    <message id="product_category">
        <source>Product Category</source>
        <translation>Kategoria produktu</translation>
    </message>
    <message id="sales_price">
        <source>Sales Price</source>
        <translation>Cena sprzedaży</translation>
    </message>
    <message id="product_type">
        <source>Product Type</source>
        <translation>Typ produktu</translation>
    </message>
    <message id="brand">
        <source>Brand</source>
        <translation>Marka</translation>
    </message>
    <message id="modify">
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message id="add_product">
        <source>Add Product</source>
        <translation>Dodaj produkt</translation>
    </message>
    <message id="general_info">
        <source>General Information</source>
        <translation>Informacje ogólne</translation>
    </message>
    <message id="attributes">
        <source>Attributes</source>
        <translation>Atrybuty</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Zdjęcia</translation>
    </message>
    <message id="optional">
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message id="optional_count">
        <source>Optional ({count})</source>
        <translation>Opcjonalne ({count})</translation>
    </message>
    <message id="no_optional_fields">
        <source>No optional fields</source>
        <translation>Brak pól opcjonalnych</translation>
    </message>
    <message id="field_required">
        <source>This field is required</source>
        <translation>To pole jest wymagane</translation>
    </message>
    <message id="validation_required_fields_missing">
        <source>Please fill in all required fields before saving</source>
        <translation>Przed zapisaniem wypełnij wszystkie wymagane pola</translation>
    </message>
    <message id="search_fields">
        <source>Search fields...</source>
        <translation>Szukaj pól…</translation>
    </message>
    <message id="required_fields">
        <source>Required fields</source>
        <translation>Pola wymagane</translation>
    </message>
    <message id="other_fields">
        <source>Other fields</source>
        <translation>Pozostałe pola</translation>
    </message>
    <message id="attribute_name">
        <source>Attribute Name</source>
        <translation>Nazwa atrybutu</translation>
    </message>
    <message id="attribute_values">
        <source>Attribute Values (comma separated)</source>
        <translation>Wartości atrybutu (rozdzielone przecinkami)</translation>
    </message>
    <message id="add_attribute">
        <source>Add Attribute</source>
        <translation>Dodaj atrybut</translation>
    </message>
    <message id="clip">
        <source>Clip</source>
        <translation>Zapisz</translation>
    </message>
    <message id="clip_all">
        <source>Clip All</source>
        <translation>Zapisz wszystkie</translation>
    </message>
    <message id="drafts_restored">
        <source>Unsaved products from your last session have been restored.</source>
        <translation>Niezapisane produkty z ostatniej sesji zostały przywrócone.</translation>
    </message>
    <message id="copied_text_cut">
        <source>The copied text was longer than 1 MB: only its first megabyte was kept.</source>
        <translation>Skopiowany tekst był dłuższy niż 1 MB: zachowano tylko pierwszy megabajt.</translation>
    </message>
    <message id="service_product_answer_unreadable">
        <source>The service's answer to a new product is not an object</source>
        <translation>Odpowiedź usługi na nowy produkt nie jest obiektem JSON</translation>
    </message>
    <message id="service_answer_no_tokens">
        <source>The service's answer holds no session tokens</source>
        <translation>Odpowiedź usługi nie zawiera tokenów sesji</translation>
    </message>
    <message id="service_answer_no_user">
        <source>The service's answer holds no user record</source>
        <translation>Odpowiedź usługi nie zawiera rekordu użytkownika</translation>
    </message>
    <message id="service_user_no_id">
        <source>The service's user record has no id</source>
        <translation>Rekord użytkownika w usłudze nie ma identyfikatora</translation>
    </message>
    <message id="service_answer_no_company">
        <source>The service's answer names no company</source>
        <translation>Odpowiedź usługi nie wskazuje firmy</translation>
    </message>
    <message id="keychain_unavailable">
        <source>The system keychain is locked or unavailable, so the product cannot be saved. Unlock it and try again: your products stay in the list.</source>
        <translation>Systemowy pęk kluczy jest zablokowany lub niedostępny, więc nie można zapisać produktu. Odblokuj go i spróbuj ponownie – produkty pozostają na liście.</translation>
    </message>
    <message id="consent_not_saved">
        <source>Your privacy choices could not be saved. Please try again later in Settings.</source>
        <translation>Nie udało się zapisać preferencji dotyczących danych. Spróbuj ponownie później w Ustawieniach.</translation>
    </message>
    <message id="continue_in_browser">
        <source>Continue in your browser…</source>
        <translation>Kontynuuj w przeglądarce…</translation>
    </message>
    <message id="continue_in_browser_message">
        <source>Sign in on the page that opened in your web browser. Trovique continues automatically once you are done.</source>
        <translation>Zaloguj się na stronie, która otworzyła się w przeglądarce. Gdy skończysz, Trovique automatycznie przejdzie dalej.</translation>
    </message>
    <message id="open_again">
        <source>Open again</source>
        <translation>Otwórz ponownie</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message id="confirm_action">
        <source>Confirm Action</source>
        <translation>Potwierdź operację</translation>
    </message>
    <message id="confirm_clear_all">
        <source>Are you sure you want to clear all data?</source>
        <translation>Czy na pewno chcesz wyczyścić wszystkie dane?</translation>
    </message>
    <message id="tooltip_save_product">
        <source>Save current product to your CRM</source>
        <translation>Zapisz bieżący produkt w CRM</translation>
    </message>
    <message id="tooltip_save_all_products">
        <source>Save all products to your CRM</source>
        <translation>Zapisz wszystkie produkty w CRM</translation>
    </message>
    <message id="tooltip_clear_all_products">
        <source>Clear all products data</source>
        <translation>Wyczyść dane wszystkich produktów</translation>
    </message>
    <message id="tooltip_clear_field">
        <source>Clear field</source>
        <translation>Wyczyść pole</translation>
    </message>
    <message id="tooltip_send_feedback">
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message id="send_feedback">
        <source>Send Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message id="feedback_rating">
        <source>How would you rate your experience?</source>
        <translation>Jak oceniasz swoje wrażenia?</translation>
    </message>
    <message id="feedback_stars" numerus="yes">
        <source>{count} stars</source>
        <translation>
            <numerusform>{count} gwiazdka</numerusform>
            <numerusform>{count} gwiazdki</numerusform>
            <numerusform>{count} gwiazdek</numerusform>
        </translation>
    </message>
    <message id="feedback_comment">
        <source>Tell us more (optional)</source>
        <translation>Napisz coś więcej (opcjonalnie)</translation>
    </message>
    <message id="feedback_comment_hint">
        <source>What do you like? What could be improved?</source>
        <translation>Co Ci się podoba? Co możemy poprawić?</translation>
    </message>
    <message id="feedback_rating_missing">
        <source>Please select a rating</source>
        <translation>Wybierz ocenę</translation>
    </message>
    <message id="feedback_thanks">
        <source>Thank you for your feedback!</source>
        <translation>Dziękujemy za opinię!</translation>
    </message>
    <message id="feedback_failed">
        <source>Failed to submit feedback. Please try again.</source>
        <translation>Nie udało się wysłać opinii. Spróbuj ponownie.</translation>
    </message>
    <message id="tooltip_show_tutorial">
        <source>Show tutorial</source>
        <translation>Pokaż samouczek</translation>
    </message>
    <message id="tooltip_pause_clipboard">
        <source>Pause clipboard monitoring</source>
        <translation>Wstrzymaj monitorowanie schowka</translation>
    </message>
    <message id="tooltip_resume_clipboard">
        <source>Resume clipboard monitoring</source>
        <translation>Wznów monitorowanie schowka</translation>
    </message>
    <message id="tooltip_no_product_data">
        <source>No product data to save</source>
        <translation>Brak danych produktu do zapisania</translation>
    </message>
    <message id="duplicate_product_title">
        <source>Product already exists</source>
        <translation>Produkt już istnieje</translation>
    </message>
    <message id="duplicate_product_same_sku">
        <source>A product with the SKU {sku} already exists: “{existing}”. Save “{product}” as a new product anyway?</source>
        <translation>Kod SKU {sku} ma już produkt „{existing}”. Czy mimo to zapisać „{product}” jako nowy produkt?</translation>
    </message>
    <message id="duplicate_product_same_name">
        <source>A product named “{existing}” already exists. Save “{product}” as a new product anyway?</source>
        <translation>Produkt o nazwie „{existing}” już istnieje. Czy mimo to zapisać „{product}” jako nowy produkt?</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Zapisz mimo to</translation>
    </message>
    <message id="skip_duplicate">
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message id="skip_all_duplicates">
        <source>Skip all duplicates</source>
        <translation>Pomiń wszystkie duplikaty</translation>
    </message>
    <message id="duplicate_skipped">
        <source>Not saved: the product stays in the list</source>
        <translation>Nie zapisano – produkt pozostaje na liście</translation>
    </message>
    <message id="duplicates_skipped_count" numerus="yes">
        <source>{count} products were skipped because they already exist; they stay in the list.</source>
        <translation>
            <numerusform>Pominięto {count} produkt, ponieważ już istnieje; pozostaje na liście.</numerusform>
            <numerusform>Pominięto {count} produkty, ponieważ już istnieją; pozostają na liście.</numerusform>
            <numerusform>Pominięto {count} produktów, ponieważ już istnieją; pozostają na liście.</numerusform>
        </translation>
    </message>
    <message id="no_product_saved">
        <source>No product was saved</source>
        <translation>Nie zapisano produktów</translation>
    </message>
    <message id="save_failed_title">
        <source>Error saving product {product}</source>
        <translation>Nie udało się zapisać „{product}”</translation>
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
            <numerusform>Zapisano {count} produkt!</numerusform>
            <numerusform>Zapisano wszystkie produkty ({count})!</numerusform>
            <numerusform>Zapisano wszystkie produkty ({count})!</numerusform>
        </translation>
    </message>
    <message id="products_saved_count" numerus="yes">
        <source>{count} products saved successfully.</source>
        <translation>
            <numerusform>Zapisano {count} produkt.</numerusform>
            <numerusform>Zapisano {count} produkty.</numerusform>
            <numerusform>Zapisano {count} produktów.</numerusform>
        </translation>
    </message>
    <message id="products_failed_count" numerus="yes">
        <source>{count} failed:</source>
        <translation>
            <numerusform>Nie udało się zapisać {count} produktu:</numerusform>
            <numerusform>Nie udało się zapisać {count} produktów:</numerusform>
            <numerusform>Nie udało się zapisać {count} produktów:</numerusform>
        </translation>
    </message>
    <message id="save_all_failed" numerus="yes">
        <source>Failed to save {count} products:</source>
        <translation>
            <numerusform>Nie udało się zapisać {count} produktu:</numerusform>
            <numerusform>Nie udało się zapisać {count} produktów:</numerusform>
            <numerusform>Nie udało się zapisać {count} produktów:</numerusform>
        </translation>
    </message>
    <message id="failed_product_line">
        <source>• {product}: {reason}</source>
        <translation>• {product}: {reason}</translation>
    </message>
    <message id="more_failures" numerus="yes">
        <source>...and {count} more</source>
        <translation>
            <numerusform>… i jeszcze {count}</numerusform>
            <numerusform>… i jeszcze {count}</numerusform>
            <numerusform>… i jeszcze {count}</numerusform>
        </translation>
    </message>
    <message id="failed_products_remain">
        <source>Failed products remain in the list.</source>
        <translation>Niezapisane produkty pozostają na liście.</translation>
    </message>
    <message id="partial_success">
        <source>Partial Success</source>
        <translation>Zapisano częściowo</translation>
    </message>
    <message id="unknown_error">
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message id="store_sign_in_expired">
        <source>Your sign-in to the store has expired. Connect the store again to save.</source>
        <translation>Sesja w sklepie wygasła. Połącz się ponownie ze sklepem, aby zapisać.</translation>
    </message>
    <message id="unsaved_work_title">
        <source>Unsaved Work</source>
        <translation>Niezapisane dane</translation>
    </message>
    <message id="unsaved_work_message">
        <source>You began to fill in the product. Are you sure you want to disconnect? You will lose your work.</source>
        <translation>Formularz produktu jest częściowo wypełniony. Czy na pewno chcesz się wylogować? Wprowadzone dane zostaną utracone.</translation>
    </message>
    <message id="unsaved_products_title">
        <source>Unsaved Products</source>
        <translation>Niezapisane produkty</translation>
    </message>
    <message id="unsaved_products_message" numerus="yes">
        <source>You have {count} unsaved products. They will be lost if you log out.</source>
        <translation>
            <numerusform>Masz {count} niezapisany produkt. Po wylogowaniu zostanie utracony.</numerusform>
            <numerusform>Masz {count} niezapisane produkty. Po wylogowaniu zostaną utracone.</numerusform>
            <numerusform>Masz {count} niezapisanych produktów. Po wylogowaniu zostaną utracone.</numerusform>
        </translation>
    </message>
    <message id="log_out_anyway">
        <source>Log out anyway</source>
        <translation>Wyloguj mimo to</translation>
    </message>
    <message id="help_support">
        <source>Help &amp; Support</source>
        <translation>Pomoc i wsparcie</translation>
    </message>
    <message id="clear_copy_board">
        <source>Clear copy board</source>
        <translation>Wyczyść skopiowane</translation>
    </message>
    <message id="delete_named">
        <source>Delete {name}</source>
        <translation>Usuń {name}</translation>
    </message>
    <message id="copied_image_number">
        <source>Image {number}</source>
        <translation>Zdjęcie {number}</translation>
    </message>
    <message id="clipboard_image_hint">
        <source>If the copied image doesn't appear, please try using a different browser</source>
        <translation>Jeśli skopiowany obraz się nie pojawia, spróbuj użyć innej przeglądarki</translation>
    </message>
    <message id="fetch_product_data">
        <source>Fetch product data</source>
        <translation>Pobierz dane produktu</translation>
    </message>
    <message id="fetch_product_data_from">
        <source>Fetch product data from {name}</source>
        <translation>Pobierz dane produktu z {name}</translation>
    </message>
    <message id="ai_setup_in_progress">
        <source>AI setup in progress</source>
        <translation>Trwa konfigurowanie AI</translation>
    </message>
    <message id="fetching_product_data">
        <source>Fetching product data...</source>
        <translation>Pobieranie danych produktu…</translation>
    </message>
    <message id="product_data_found">
        <source>Product data found</source>
        <translation>Znaleziono dane produktu</translation>
    </message>
    <message id="product_data_found_ai">
        <source>Product data extracted (AI: {provider})</source>
        <translation>Wyodrębniono dane produktu (AI: {provider})</translation>
    </message>
    <message id="product_data_found_rule_based">
        <source>Product data extracted (rule-based)</source>
        <translation>Wyodrębniono dane produktu (na podstawie reguł)</translation>
    </message>
    <message id="product_data_found_ai_fallback">
        <source>AI unavailable: {reason}. Used rule-based extraction.</source>
        <translation>Usługa AI jest niedostępna: {reason}. Użyto wyodrębniania na podstawie reguł.</translation>
    </message>
    <message id="ai_not_configured">
        <source>AI not configured or disabled</source>
        <translation>usługa AI nie jest skonfigurowana lub jest wyłączona</translation>
    </message>
    <message id="ai_all_failed">
        <source>All AI providers failed</source>
        <translation>żaden dostawca AI nie odpowiedział poprawnie</translation>
    </message>
    <message id="ai_config_not_loaded">
        <source>Failed to load AI configuration</source>
        <translation>nie udało się wczytać konfiguracji AI</translation>
    </message>
    <message id="ai_page_not_fetched">
        <source>Failed to fetch URL</source>
        <translation>nie udało się pobrać adresu URL</translation>
    </message>
    <message id="ai_page_not_readable">
        <source>{address}: the page cannot be read by a model</source>
        <translation>{address}: model nie może odczytać tej strony</translation>
    </message>
    <message id="ai_address_not_secure">
        <source>The address of {provider} does not use https: {host}</source>
        <translation>adres usługi {provider} nie używa https: {host}</translation>
    </message>
    <message id="ai_empty_answer">
        <source>Empty response from {provider}</source>
        <translation>pusta odpowiedź modelu {provider}</translation>
    </message>
    <message id="ai_model_said">
        <source>{message}</source>
        <translation>model odpowiedział „{message}”</translation>
    </message>
    <message id="ai_ollama_failed">
        <source>Ollama request failed</source>
        <translation>żądanie do Ollama nie powiodło się</translation>
    </message>
    <message id="ai_answer_not_json">
        <source>Failed to parse AI response as JSON</source>
        <translation>nie udało się odczytać odpowiedzi AI jako JSON</translation>
    </message>
    <message id="ai_answer_unexpected">
        <source>The answer of {provider} has an unexpected shape</source>
        <translation>odpowiedź modelu {provider} ma nieoczekiwany format</translation>
    </message>
    <message id="extracting_product_data">
        <source>Extracting product data…</source>
        <translation>Wyodrębnianie danych produktu…</translation>
    </message>
    <message id="no_product_data_found">
        <source>No product data found at this URL</source>
        <translation>Nie znaleziono danych produktu pod tym adresem URL</translation>
    </message>
    <message id="page_timed_out">
        <source>The page did not answer in time: it timed out after {seconds} seconds</source>
        <translation>Strona nie odpowiedziała na czas: przekroczono limit {seconds} s</translation>
    </message>
    <message id="page_too_large">
        <source>The page is too large to read: more than {megabytes} MB</source>
        <translation>Strona jest za duża, by ją odczytać: ponad {megabytes} MB</translation>
    </message>
    <message id="page_too_long_to_read">
        <source>The page took too long to read</source>
        <translation>Odczytanie strony trwało zbyt długo</translation>
    </message>
    <message id="page_answered_status">
        <source>The page could not be fetched: it answered with status {status}</source>
        <translation>Nie udało się pobrać strony: odpowiedziała kodem stanu {status}</translation>
    </message>
    <message id="page_unreachable">
        <source>The page could not be reached</source>
        <translation>Nie można połączyć się ze stroną</translation>
    </message>
    <message id="page_not_decoded">
        <source>The page {address} cannot be decoded</source>
        <translation>Nie można zdekodować strony {address}</translation>
    </message>
    <message id="fetch_all_pages" numerus="yes">
        <source>Fetch all {count} pages</source>
        <translation>
            <numerusform>Pobierz {count} stronę</numerusform>
            <numerusform>Pobierz wszystkie strony ({count})</numerusform>
            <numerusform>Pobierz wszystkie strony ({count})</numerusform>
        </translation>
    </message>
    <message id="fetch_all_pages_tooltip">
        <source>Fetch the product data from every copied URL, one new product per URL</source>
        <translation>Pobierz dane produktów ze wszystkich skopiowanych adresów URL – z każdego adresu powstanie nowy produkt</translation>
    </message>
    <message id="fetch_all_progress">
        <source>Fetching page {current} of {total}</source>
        <translation>Pobieranie strony {current} z {total}</translation>
    </message>
    <message id="fetch_all_stopping">
        <source>Stopping after this page…</source>
        <translation>Zatrzymywanie po bieżącej stronie…</translation>
    </message>
    <message id="fetch_all_result" numerus="yes">
        <source>Product data found on {found} of {count} pages</source>
        <translation>
            <numerusform>Znaleziono dane produktu na {found} z {count} strony</numerusform>
            <numerusform>Znaleziono dane produktu na {found} z {count} stron</numerusform>
            <numerusform>Znaleziono dane produktu na {found} z {count} stron</numerusform>
        </translation>
    </message>
    <message id="fetch_all_cancelled" numerus="yes">
        <source>Cancelled after {done} of {count} pages; product data found on {found}</source>
        <translation>
            <numerusform>Przerwano po {done} z {count} strony; dane produktu znaleziono na {found} z nich</numerusform>
            <numerusform>Przerwano po {done} z {count} stron; dane produktu znaleziono na {found} z nich</numerusform>
            <numerusform>Przerwano po {done} z {count} stron; dane produktu znaleziono na {found} z nich</numerusform>
        </translation>
    </message>
    <message id="extraction_failed">
        <source>Extraction failed: {error}</source>
        <translation>Nie udało się wyodrębnić danych: {error}</translation>
    </message>
    <message id="no_crm_admin">
        <source>No CRM connection configured. Please connect to {website} to configure your CRM connection.</source>
        <translation>Nie skonfigurowano połączenia z CRM. Przejdź na stronę {website}, aby skonfigurować połączenie z CRM.</translation>
    </message>
    <message id="no_crm_user">
        <source>Please contact your admin to configure a CRM connection.</source>
        <translation>Skontaktuj się z administratorem, aby skonfigurować połączenie z CRM.</translation>
    </message>
    <message id="crm_load_failed">
        <source>Your company's CRM settings could not be loaded: {reason}</source>
        <translation>Nie udało się wczytać ustawień CRM Twojej firmy: {reason}</translation>
    </message>
    <message id="value_source_structured_data">
        <source>structured data</source>
        <translation>dane strukturalne</translation>
    </message>
    <message id="value_source_page">
        <source>page</source>
        <translation>strona</translation>
    </message>
    <message id="value_price_sale">
        <source>sale</source>
        <translation>cena promocyjna</translation>
    </message>
    <message id="value_price_regular">
        <source>regular</source>
        <translation>cena regularna</translation>
    </message>
    <message id="value_price_from">
        <source>from</source>
        <translation>od</translation>
    </message>
    <message id="value_price_to">
        <source>to</source>
        <translation>do</translation>
    </message>
    <message id="variants_limited">
        <source>The page states more variants than a product can have (at most 3 options and 2,048 variants): the first ones were kept.</source>
        <translation>Strona podaje więcej wariantów, niż może mieć produkt (3 opcje i 2048 wariantów): zachowano pierwsze z nich.</translation>
    </message>
    <message id="value_source_ai">
        <source>AI: {provider}</source>
        <translation>AI: {provider}</translation>
    </message>
    <message id="configure_crm">
        <source>Configure CRM</source>
        <translation>Skonfiguruj CRM</translation>
    </message>
    <message id="crm_login">
        <source>CRM Login</source>
        <translation>Logowanie do CRM</translation>
    </message>
    <message id="crm_login_description">
        <source>Enter your CRM credentials to access product data. Your credentials are stored securely on this device.</source>
        <translation>Wprowadź dane logowania do CRM, aby uzyskać dostęp do danych produktów. Dane logowania są bezpiecznie przechowywane na tym urządzeniu.</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message id="username_required">
        <source>Please enter your username</source>
        <translation>Podaj nazwę użytkownika</translation>
    </message>
    <message id="password_required">
        <source>Please enter your password</source>
        <translation>Podaj hasło</translation>
    </message>
    <message id="odoo_address_not_secure">
        <source>The Odoo address must start with https://</source>
        <translation>Adres Odoo musi zaczynać się od https://</translation>
    </message>
    <message id="api_key">
        <source>API Key</source>
        <translation>Klucz API</translation>
    </message>
    <message id="api_key_required">
        <source>Please enter your API key</source>
        <translation>Wpisz swój klucz API</translation>
    </message>
    <message id="odoo_api_key_help">
        <source>Make a key in Odoo under Preferences → Account Security → New API Key (it lasts at most three months). Your Odoo password is never asked for.</source>
        <translation>Utwórz klucz w Odoo: Preferencje → Bezpieczeństwo konta → Nowy klucz API (ważny najwyżej trzy miesiące). Hasło do Odoo nie jest nigdy potrzebne.</translation>
    </message>
    <message id="odoo_password_help">
        <source>Odoo 13 and older have no API keys: this field takes your Odoo password.</source>
        <translation>Odoo 13 i starsze wersje nie mają kluczy API: w tym polu wpisz swoje hasło do Odoo.</translation>
    </message>
    <message id="odoo_plain_http_title">
        <source>Unencrypted connection</source>
        <translation>Połączenie nieszyfrowane</translation>
    </message>
    <message id="odoo_plain_http_question">
        <source>This Odoo address is not encrypted: your API key crosses your network in the clear. Connect anyway?</source>
        <translation>Ten adres Odoo nie jest szyfrowany: Twój klucz API przejdzie przez sieć jawnym tekstem. Połączyć mimo to?</translation>
    </message>
    <message id="connect_anyway">
        <source>Connect anyway</source>
        <translation>Połącz mimo to</translation>
    </message>
    <message id="odoo_plain_http_declined">
        <source>Nothing was sent: the connection to this Odoo address is not encrypted.</source>
        <translation>Nic nie wysłano: połączenie z tym adresem Odoo nie jest szyfrowane.</translation>
    </message>
    <message id="odoo_password_replaced">
        <source>Trovique now signs in to Odoo with an API key instead of your password. Make a key in Odoo and sign in again; your products stay here.</source>
        <translation>Trovique loguje się teraz do Odoo kluczem API zamiast Twoim hasłem. Utwórz klucz w Odoo i zaloguj się ponownie; Twoje produkty zostają tutaj.</translation>
    </message>
    <message id="odoo_not_odoo">
        <source>{address} does not answer as an Odoo server. Check the Odoo address in your company's CRM settings.</source>
        <translation>{address} nie odpowiada jak serwer Odoo. Sprawdź adres Odoo w ustawieniach CRM swojej firmy.</translation>
    </message>
    <message id="odoo_unreachable">
        <source>Odoo at {address} could not be reached: {cause}</source>
        <translation>Nie udało się połączyć z Odoo pod adresem {address}: {cause}</translation>
    </message>
    <message id="odoo_server_error">
        <source>The Odoo server answered with an error (HTTP {status}). Please try again later.</source>
        <translation>Serwer Odoo odpowiedział błędem (HTTP {status}). Spróbuj ponownie później.</translation>
    </message>
    <message id="odoo_key_refused">
        <source>Odoo refused the API key: it may have expired or been deleted. Make a new key in Odoo (Preferences → Account Security → New API Key) and sign in again.</source>
        <translation>Odoo odrzuciło klucz API: mógł wygasnąć lub zostać usunięty. Utwórz nowy klucz w Odoo (Preferencje → Bezpieczeństwo konta → Nowy klucz API) i zaloguj się ponownie.</translation>
    </message>
    <message id="odoo_login_refused">
        <source>Odoo refused this username and API key. Check both; the key may have expired.</source>
        <translation>Odoo odrzuciło tę nazwę użytkownika i klucz API. Sprawdź oba; klucz mógł wygasnąć.</translation>
    </message>
    <message id="odoo_password_refused">
        <source>Odoo refused this username and password.</source>
        <translation>Odoo odrzuciło tę nazwę użytkownika i hasło.</translation>
    </message>
    <message id="odoo_database_unknown">
        <source>The Odoo server has no database “{database}”. Check the database name in your company's CRM settings.</source>
        <translation>Serwer Odoo nie ma bazy danych „{database}”. Sprawdź nazwę bazy danych w ustawieniach CRM swojej firmy.</translation>
    </message>
    <message id="odoo_access_denied">
        <source>Your Odoo user may not do this. Odoo says: {message}</source>
        <translation>Twój użytkownik Odoo nie ma do tego uprawnień. Odpowiedź Odoo: {message}</translation>
    </message>
    <message id="odoo_refused">
        <source>Odoo refused the request: {message}</source>
        <translation>Odoo odrzuciło żądanie: {message}</translation>
    </message>
    <message id="odoo_bad_answer">
        <source>Odoo gave an answer that Trovique cannot read ({detail}).</source>
        <translation>Odoo udzieliło odpowiedzi, której Trovique nie potrafi odczytać ({detail}).</translation>
    </message>
    <message id="odoo_address_refused">
        <source>The Odoo address {address} is not encrypted: it must start with https://. Nothing was sent.</source>
        <translation>Adres Odoo {address} nie jest szyfrowany: musi zaczynać się od https://. Nic nie wysłano.</translation>
    </message>
    <message id="odoo_plain_http_refused">
        <source>The Odoo address {address} is not encrypted, and connecting to it unencrypted was not allowed. Nothing was sent.</source>
        <translation>Adres Odoo {address} nie jest szyfrowany, a połączenie bez szyfrowania nie zostało dozwolone. Nic nie wysłano.</translation>
    </message>
    <message id="odoo_picture_too_large">
        <source>The picture has {megapixels} megapixels; Odoo takes at most 50. Please use a smaller picture.</source>
        <translation>Zdjęcie ma {megapixels} megapikseli; Odoo przyjmuje najwyżej 50. Użyj mniejszego zdjęcia.</translation>
    </message>
    <message id="odoo_not_signed_in">
        <source>Not signed in to Odoo. Sign in again to save.</source>
        <translation>Nie jesteś zalogowany do Odoo. Zaloguj się ponownie, aby zapisać.</translation>
    </message>
    <message id="odoo_references_removed">
        <source>Odoo did not take the variants' references, so the product was removed from Odoo again: {cause}</source>
        <translation>Odoo nie przyjęło kodów wariantów, więc produkt został z powrotem usunięty z Odoo: {cause}</translation>
    </message>
    <message id="odoo_references_kept">
        <source>Odoo did not take the variants' references, and the product stays in Odoo without them: {cause}</source>
        <translation>Odoo nie przyjęło kodów wariantów, a produkt pozostaje w Odoo bez nich: {cause}</translation>
    </message>
    <message id="connect_to_crm">
        <source>Connect to CRM</source>
        <translation>Połącz z CRM</translation>
    </message>
    <message id="shopify_login_description">
        <source>Connect with your Shopify staff account to access product data. You will be redirected to Shopify to authorize access.</source>
        <translation>Połącz się za pomocą konta pracownika w Shopify, aby uzyskać dostęp do danych produktów. Nastąpi przekierowanie do Shopify w celu autoryzacji dostępu.</translation>
    </message>
    <message id="connect_with_shopify">
        <source>Connect with Shopify</source>
        <translation>Połącz z Shopify</translation>
    </message>
    <message id="crm_not_configured">
        <source>CRM connection not configured. Please configure CRM in the Admin Portal.</source>
        <translation>Połączenie z CRM nie jest skonfigurowane. Skonfiguruj CRM w panelu administracyjnym.</translation>
    </message>
    <message id="shopify_store_not_configured">
        <source>Shopify store domain not configured</source>
        <translation>Domena sklepu Shopify nie jest skonfigurowana</translation>
    </message>
    <message id="shopify_client_id_not_configured">
        <source>Shopify client ID not configured</source>
        <translation>Identyfikator klienta Shopify nie jest skonfigurowany</translation>
    </message>
    <message id="shopify_auth_failed">
        <source>Shopify authentication failed</source>
        <translation>Uwierzytelnianie w Shopify nie powiodło się</translation>
    </message>
    <message id="shopify_missing_token">
        <source>Missing access token or shop domain</source>
        <translation>Brak tokenu dostępu lub domeny sklepu</translation>
    </message>
    <message id="shopify_no_token">
        <source>The code exchange gave no access token</source>
        <translation>Wymiana kodu nie dała tokenu dostępu</translation>
    </message>
    <message id="connecting">
        <source>Connecting...</source>
        <translation>Łączenie…</translation>
    </message>
    <message id="shopify_own_app_title">
        <source>Or with the store's own app</source>
        <translation>Lub za pomocą własnej aplikacji sklepu</translation>
    </message>
    <message id="shopify_own_app_description">
        <source>If the store's app settings keep Trovique's app out, create an app for this store in Shopify's Dev Dashboard, install it on the store, and enter its Client ID and Client secret here. An Admin API access token made in the store's admin (shpat_…) works in place of the secret.</source>
        <translation>Jeśli ustawienia aplikacji sklepu nie dopuszczają aplikacji Trovique, utwórz aplikację dla tego sklepu w Dev Dashboard Shopify, zainstaluj ją w sklepie i wpisz tutaj jej identyfikator klienta (Client ID) i klucz tajny klienta (Client secret). Zamiast klucza tajnego możesz podać token dostępu Admin API utworzony w panelu administracyjnym sklepu (shpat_…).</translation>
    </message>
    <message id="shopify_store_address">
        <source>Store address</source>
        <translation>Adres sklepu</translation>
    </message>
    <message id="shopify_client_id">
        <source>Client ID</source>
        <translation>Identyfikator klienta (Client ID)</translation>
    </message>
    <message id="shopify_client_secret">
        <source>Client secret or access token</source>
        <translation>Klucz tajny klienta lub token dostępu</translation>
    </message>
    <message id="connect_with_own_app">
        <source>Connect with the store's app</source>
        <translation>Połącz za pomocą aplikacji sklepu</translation>
    </message>
    <message id="shopify_forbidden">
        <source>The store refused this connection (its app settings or permissions). If its app settings keep Trovique's app out, connect with the store's own app instead.</source>
        <translation>Sklep odrzucił to połączenie (ustawienia aplikacji lub uprawnienia). Jeśli jego ustawienia nie dopuszczają aplikacji Trovique, połącz się za pomocą własnej aplikacji sklepu.</translation>
    </message>
    <message id="shopify_throttled">
        <source>The store is busy with too many requests. Please try again in a moment.</source>
        <translation>Sklep otrzymuje zbyt wiele żądań. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message id="shopify_rejected">
        <source>The store did not take the product: {message}</source>
        <translation>Sklep nie przyjął produktu: {message}</translation>
    </message>
    <message id="shopify_failed">
        <source>The store could not take the request: {message}</source>
        <translation>Sklep nie mógł obsłużyć żądania: {message}</translation>
    </message>
    <message id="shopify_status">
        <source>The store answered with an error (HTTP {status}).</source>
        <translation>Sklep odpowiedział błędem (HTTP {status}).</translation>
    </message>
    <message id="shopify_status_message">
        <source>The store answered with an error (HTTP {status}): {message}</source>
        <translation>Sklep odpowiedział błędem (HTTP {status}): {message}</translation>
    </message>
    <message id="shopify_no_answer">
        <source>The store did not answer: {message}</source>
        <translation>Sklep nie odpowiedział: {message}</translation>
    </message>
    <message id="no_answer_within">
        <source>No answer within {seconds} seconds</source>
        <translation>brak odpowiedzi w ciągu {seconds} s</translation>
    </message>
    <message id="shopify_too_many_options">
        <source>A Shopify product takes at most 3 attributes (its options): remove the others before saving.</source>
        <translation>Produkt w Shopify może mieć najwyżej 3 atrybuty (opcje): usuń pozostałe przed zapisaniem.</translation>
    </message>
    <message id="shopify_too_many_variants">
        <source>These attributes make more combinations than a Shopify product takes (at most 2,048 variants): remove some values before saving.</source>
        <translation>Te atrybuty dają więcej kombinacji, niż może mieć produkt w Shopify (najwyżej 2048 wariantów): usuń część wartości przed zapisaniem.</translation>
    </message>
    <message id="shopify_picture_refused">
        <source>The store did not take the picture: {message}</source>
        <translation>Sklep nie przyjął obrazu: {message}</translation>
    </message>
    <message id="shopify_app_refused">
        <source>The store did not accept these app credentials: {message}</source>
        <translation>Sklep nie zaakceptował tych danych aplikacji: {message}</translation>
    </message>
    <message id="shopify_other_store">
        <source>{store} is not your company's store ({expected}): nothing was connected.</source>
        <translation>{store} nie jest sklepem Twojej firmy ({expected}): nic nie zostało połączone.</translation>
    </message>
    <message id="shopify_redirect_not_secure">
        <source>Your company's Shopify settings name a redirect address that is not secure (https). Ask your administrator to correct it.</source>
        <translation>Ustawienia Shopify Twojej firmy podają adres przekierowania, który nie jest bezpieczny (https). Poproś administratora o jego poprawienie.</translation>
    </message>
    <message id="update_banner_text">
        <source>A new version ({version}) is available. Please download the latest version from the website.</source>
        <translation>Dostępna jest nowa wersja ({version}). Pobierz najnowszą wersję ze strony internetowej.</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Ukryj</translation>
    </message>
    <message id="download_update">
        <source>Download Update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message id="update_browser_opened">
        <source>A new version is available. Your browser should have opened the download page.</source>
        <translation>Dostępna jest nowa wersja. W przeglądarce powinna otworzyć się strona pobierania.</translation>
    </message>
    <message id="update_copy_link">
        <source>A new version is available. Please copy the link below to download:</source>
        <translation>Dostępna jest nowa wersja. Aby ją pobrać, skopiuj poniższy link:</translation>
    </message>
    <message id="update_paste_in_browser">
        <source>If the webpage did not open, please copy this link and paste it in your browser.</source>
        <translation>Jeśli strona się nie otworzyła, skopiuj ten link i wklej go w przeglądarce.</translation>
    </message>
    <message id="copy_link">
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message id="link_copied">
        <source>Link copied to clipboard</source>
        <translation>Link skopiowano do schowka</translation>
    </message>
    <message id="tutorial_welcome_title">
        <source>Welcome to Trovique</source>
        <translation>Witamy w Trovique</translation>
    </message>
    <message id="tutorial_welcome_desc">
        <source>To use the application, simply copy the data - text or images - you need to create your product. This data can come from anywhere: PDFs, Excel sheets, documents, webpages. Make sure the monitoring is running.</source>
        <translation>Aby korzystać z aplikacji, po prostu kopiuj dane – tekst lub obrazy – potrzebne do utworzenia produktu. Dane mogą pochodzić z dowolnego źródła: plików PDF, arkuszy Excel, dokumentów czy stron internetowych. Upewnij się, że monitorowanie jest włączone.</translation>
    </message>
    <message id="tutorial_privacy_warning_title">
        <source>Privacy Warning</source>
        <translation>Ostrzeżenie dotyczące prywatności</translation>
    </message>
    <message id="tutorial_privacy_warning_desc">
        <source>Be careful, everything you copy will be recorded here. Your sensitive data might become visible so pause the monitoring with this button.</source>
        <translation>Uwaga: wszystko, co skopiujesz, zostanie tutaj zapisane. Twoje poufne dane mogą stać się widoczne, dlatego w razie potrzeby wstrzymaj monitorowanie tym przyciskiem.</translation>
    </message>
    <message id="tutorial_clipboard_monitoring_title">
        <source>Clipboard Monitoring</source>
        <translation>Monitorowanie schowka</translation>
    </message>
    <message id="tutorial_clipboard_monitoring_desc">
        <source>Pause or resume clipboard monitoring. When active, copied text and images appear automatically in the panels.</source>
        <translation>Wstrzymaj lub wznów monitorowanie schowka. Gdy jest włączone, skopiowany tekst i obrazy automatycznie pojawiają się w panelach.</translation>
    </message>
    <message id="tutorial_url_extraction_title">
        <source>URL Product Extraction</source>
        <translation>Wyodrębnianie produktu z adresu URL</translation>
    </message>
    <message id="tutorial_url_extraction_desc">
        <source>Copy a product URL from any website and Trovique will automatically try to extract product data (name, price, images, specifications). Note: This feature uses web scraping and results may be imprecise or incomplete depending on the website structure.</source>
        <translation>Skopiuj adres URL produktu z dowolnej strony internetowej, a Trovique automatycznie spróbuje wyodrębnić dane produktu (nazwę, cenę, zdjęcia, specyfikację). Uwaga: ta funkcja pobiera dane bezpośrednio ze stron internetowych (web scraping), dlatego w zależności od struktury strony wyniki mogą być nieprecyzyjne lub niepełne.</translation>
    </message>
    <message id="tutorial_clipboard_items_title">
        <source>Clipboard Items</source>
        <translation>Elementy schowka</translation>
    </message>
    <message id="tutorial_clipboard_items_desc">
        <source>Copied text appears here. Click an item to select it, then click a form field to paste automatically.</source>
        <translation>Tutaj pojawia się skopiowany tekst. Kliknij element, aby go zaznaczyć, a następnie kliknij pole formularza, aby automatycznie go wkleić.</translation>
    </message>
    <message id="tutorial_product_list_title">
        <source>Product List</source>
        <translation>Lista produktów</translation>
    </message>
    <message id="tutorial_product_list_desc">
        <source>Your products appear here. Click any product card to edit it in the form panel.</source>
        <translation>Tutaj pojawiają się Twoje produkty. Kliknij kartę produktu, aby edytować go w panelu formularza.</translation>
    </message>
    <message id="tutorial_add_product_title">
        <source>Add New Product</source>
        <translation>Dodaj nowy produkt</translation>
    </message>
    <message id="tutorial_add_product_desc">
        <source>Create a new product. The form on the right will be ready for input.</source>
        <translation>Utwórz nowy produkt. Formularz po prawej stronie będzie gotowy do wypełnienia.</translation>
    </message>
    <message id="tutorial_product_form_title">
        <source>Product Form</source>
        <translation>Formularz produktu</translation>
    </message>
    <message id="tutorial_product_form_desc">
        <source>Fill in product details here. Required fields are marked and must be completed before saving.</source>
        <translation>Tutaj wpisz szczegóły produktu. Pola wymagane są oznaczone i trzeba je wypełnić przed zapisaniem.</translation>
    </message>
    <message id="tutorial_save_product_title">
        <source>Save Product</source>
        <translation>Zapisz produkt</translation>
    </message>
    <message id="tutorial_save_product_desc">
        <source>Save the current product to your CRM. Ensure all required fields are filled.</source>
        <translation>Zapisz bieżący produkt w CRM. Upewnij się, że wszystkie wymagane pola są wypełnione.</translation>
    </message>
    <message id="tutorial_save_all_title">
        <source>Save All Products</source>
        <translation>Zapisz wszystkie produkty</translation>
    </message>
    <message id="tutorial_save_all_desc">
        <source>Save all products in your list to the CRM at once.</source>
        <translation>Zapisz jednocześnie w CRM wszystkie produkty z listy.</translation>
    </message>
    <message id="tutorial_help_title">
        <source>Need Help?</source>
        <translation>Potrzebujesz pomocy?</translation>
    </message>
    <message id="tutorial_help_desc">
        <source>Click this button anytime to replay the tutorial. Happy cataloging!</source>
        <translation>Kliknij ten przycisk w dowolnym momencie, aby ponownie wyświetlić samouczek. Udanego katalogowania!</translation>
    </message>
    <message id="tutorial_next">
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message id="tutorial_done">
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message id="tutorial_skip">
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message id="tutorial_i_understand">
        <source>I Understand</source>
        <translation>Rozumiem</translation>
    </message>
    <message id="tutorial_got_it">
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
    <message id="how_can_we_help">
        <source>How can we help?</source>
        <translation>W czym możemy pomóc?</translation>
    </message>
    <message id="help_subtitle">
        <source>Browse our frequently asked questions or create a support ticket.</source>
        <translation>Przejrzyj najczęściej zadawane pytania lub utwórz zgłoszenie do pomocy technicznej.</translation>
    </message>
    <message id="my_tickets">
        <source>My Tickets</source>
        <translation>Moje zgłoszenia</translation>
    </message>
    <message id="still_need_help">
        <source>Still need help?</source>
        <translation>Nadal potrzebujesz pomocy?</translation>
    </message>
    <message id="still_need_help_desc">
        <source>Create a support ticket and our team will get back to you.</source>
        <translation>Utwórz zgłoszenie, a nasz zespół skontaktuje się z Tobą.</translation>
    </message>
    <message id="need_more_help">
        <source>Need more help?</source>
        <translation>Potrzebujesz dodatkowej pomocy?</translation>
    </message>
    <message id="need_more_help_desc">
        <source>Contact your organization administrator for support.</source>
        <translation>Skontaktuj się z administratorem swojej organizacji.</translation>
    </message>
    <message id="create_ticket">
        <source>Create Ticket</source>
        <translation>Utwórz zgłoszenie</translation>
    </message>
    <message id="faq_getting_started">
        <source>Getting Started</source>
        <translation>Pierwsze kroki</translation>
    </message>
    <message id="faq_how_connect_crm">
        <source>How do I connect my CRM?</source>
        <translation>Jak połączyć się z moim systemem CRM?</translation>
    </message>
    <message id="faq_how_connect_crm_answer">
        <source>Go to the admin portal, navigate to CRM Connection, and enter your CRM credentials. We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</source>
        <translation>Przejdź do panelu administracyjnego, otwórz sekcję Połączenie z CRM i wprowadź dane logowania do CRM. Obecnie obsługujemy Odoo (Community i Enterprise) oraz Shopify. Wkrótce pojawią się kolejne integracje.</translation>
    </message>
    <message id="faq_what_crm_supported">
        <source>What CRM systems are supported?</source>
        <translation>Jakie systemy CRM są obsługiwane?</translation>
    </message>
    <message id="faq_what_crm_supported_answer">
        <source>We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</source>
        <translation>Obecnie obsługujemy Odoo (Community i Enterprise) oraz Shopify. Wkrótce pojawią się kolejne integracje.</translation>
    </message>
    <message id="faq_how_invite_team">
        <source>How do I invite team members?</source>
        <translation>Jak zaprosić członków zespołu?</translation>
    </message>
    <message id="faq_how_invite_team_answer">
        <source>In the back office ({website}), go to Users and click "Invite User". Enter their email address and they will receive an invitation to join your organization.</source>
        <translation>W panelu administracyjnym ({website}) przejdź do sekcji Użytkownicy i kliknij „Zaproś użytkownika”. Wpisz adres e-mail osoby, którą chcesz zaprosić – otrzyma ona zaproszenie do Twojej organizacji.</translation>
    </message>
    <message id="faq_crm_connection">
        <source>CRM Connection</source>
        <translation>Połączenie z CRM</translation>
    </message>
    <message id="faq_odoo_failed">
        <source>My Odoo connection failed - what should I check?</source>
        <translation>Połączenie z Odoo nie powiodło się – co sprawdzić?</translation>
    </message>
    <message id="faq_odoo_failed_answer">
        <source>Verify that: 1) Your Odoo URL is correct and accessible, 2) Your database name matches exactly, 3) Your credentials are valid, 4) API access is enabled in Odoo.</source>
        <translation>Sprawdź, czy: 1) adres URL Odoo jest prawidłowy i dostępny, 2) nazwa bazy danych jest dokładnie zgodna, 3) dane logowania są prawidłowe, 4) dostęp przez API jest włączony w Odoo.</translation>
    </message>
    <message id="faq_odoo_database">
        <source>How do I find my Odoo database name?</source>
        <translation>Jak znaleźć nazwę bazy danych Odoo?</translation>
    </message>
    <message id="faq_odoo_database_answer">
        <source>The database name appears in your Odoo URL after logging in, or you can find it in Settings &gt; Technical &gt; System Parameters.</source>
        <translation>Nazwa bazy danych jest widoczna w adresie URL Odoo po zalogowaniu. Możesz ją też znaleźć w menu Ustawienia &gt; Techniczne &gt; Parametry systemowe.</translation>
    </message>
    <message id="faq_multiple_crm">
        <source>Can I connect multiple CRMs?</source>
        <translation>Czy mogę połączyć kilka systemów CRM?</translation>
    </message>
    <message id="faq_multiple_crm_answer">
        <source>Currently, each organization connects to one primary CRM. Contact support if you need multi-CRM connectivity.</source>
        <translation>Obecnie każda organizacja łączy się z jednym głównym systemem CRM. Jeśli potrzebujesz połączenia z wieloma systemami CRM, skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message id="faq_field_config">
        <source>Field Configuration</source>
        <translation>Konfiguracja pól</translation>
    </message>
    <message id="faq_reorder_fields">
        <source>How do I reorder product fields?</source>
        <translation>Jak zmienić kolejność pól produktu?</translation>
    </message>
    <message id="faq_reorder_fields_answer">
        <source>In the back office ({website}), go to Field Configuration. Drag and drop fields to change their order, or click on a field to edit its visibility and display settings.</source>
        <translation>W panelu administracyjnym ({website}) przejdź do sekcji Konfiguracja pól. Przeciągnij i upuść pola, aby zmienić ich kolejność, lub kliknij pole, aby edytować jego widoczność i ustawienia wyświetlania.</translation>
    </message>
    <message id="faq_hide_fields">
        <source>Can I hide fields from the form?</source>
        <translation>Czy mogę ukryć pola w formularzu?</translation>
    </message>
    <message id="faq_hide_fields_answer">
        <source>Yes, in Field Configuration you can toggle visibility for each field. Hidden fields will not appear in the desktop app.</source>
        <translation>Tak, w sekcji Konfiguracja pól możesz włączyć lub wyłączyć widoczność każdego pola. Ukryte pola nie będą wyświetlane w aplikacji komputerowej.</translation>
    </message>
    <message id="faq_fields_not_showing">
        <source>Why are my CRM fields not showing?</source>
        <translation>Dlaczego moje pola z CRM nie są wyświetlane?</translation>
    </message>
    <message id="faq_fields_not_showing_answer">
        <source>Make sure to click "Sync Fields" in the back office after connecting your CRM. This fetches the latest field definitions from your CRM system.</source>
        <translation>Po połączeniu z CRM kliknij „Synchronizuj pola” w panelu administracyjnym. Spowoduje to pobranie najnowszych definicji pól z systemu CRM.</translation>
    </message>
    <message id="faq_account">
        <source>Account Management</source>
        <translation>Zarządzanie kontem</translation>
    </message>
    <message id="faq_change_password">
        <source>How do I change my password?</source>
        <translation>Jak zmienić hasło?</translation>
    </message>
    <message id="faq_change_password_answer">
        <source>Go to Settings in the back office ({website}) and select "Change Password". You will need to enter your current password to set a new one.</source>
        <translation>W panelu administracyjnym ({website}) przejdź do Ustawień i wybierz „Zmień hasło”. Aby ustawić nowe hasło, musisz podać obecne.</translation>
    </message>
    <message id="faq_update_company">
        <source>How do I update my company name?</source>
        <translation>Jak zmienić nazwę firmy?</translation>
    </message>
    <message id="faq_update_company_answer">
        <source>In Settings, you can edit your organization display name. This change will be reflected across all team members.</source>
        <translation>W Ustawieniach możesz edytować wyświetlaną nazwę organizacji. Zmiana będzie widoczna dla wszystkich członków zespołu.</translation>
    </message>
    <message id="faq_delete_account">
        <source>How do I delete my account?</source>
        <translation>Jak usunąć konto?</translation>
    </message>
    <message id="faq_delete_account_answer">
        <source>Contact support to request account deletion. For regular users, this removes only your personal account from the organization. If you are an admin and want to delete the entire organization, please specify that in your request.</source>
        <translation>Aby poprosić o usunięcie konta, skontaktuj się z pomocą techniczną. Jeśli jesteś zwykłym użytkownikiem, z organizacji zostanie usunięte tylko Twoje konto osobiste. Jeśli jesteś administratorem i chcesz usunąć całą organizację, zaznacz to w swojej prośbie.</translation>
    </message>
    <message id="my_support_tickets">
        <source>My Support Tickets</source>
        <translation>Moje zgłoszenia do pomocy technicznej</translation>
    </message>
    <message id="new_ticket">
        <source>New Ticket</source>
        <translation>Nowe zgłoszenie</translation>
    </message>
    <message id="filter">
        <source>Filter:</source>
        <translation>Filtr:</translation>
    </message>
    <message id="filter_all">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="filter_open">
        <source>Open</source>
        <translation>Otwarte</translation>
    </message>
    <message id="filter_in_progress">
        <source>In Progress</source>
        <translation>W realizacji</translation>
    </message>
    <message id="filter_awaiting_reply">
        <source>Awaiting Reply</source>
        <translation>Oczekujące na odpowiedź</translation>
    </message>
    <message id="filter_resolved">
        <source>Resolved</source>
        <translation>Rozwiązane</translation>
    </message>
    <message id="ticket_status_closed">
        <source>Closed</source>
        <translation>Zamknięte</translation>
    </message>
    <message id="ticket_category_general">
        <source>General Question</source>
        <translation>Pytanie ogólne</translation>
    </message>
    <message id="ticket_category_technical">
        <source>Technical Issue</source>
        <translation>Problem techniczny</translation>
    </message>
    <message id="ticket_category_billing">
        <source>Billing</source>
        <translation>Rozliczenia</translation>
    </message>
    <message id="ticket_category_feature_request">
        <source>Feature Request</source>
        <translation>Propozycja funkcji</translation>
    </message>
    <message id="ticket_category_bug_report">
        <source>Bug Report</source>
        <translation>Zgłoszenie błędu</translation>
    </message>
    <message id="ticket_priority_low">
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message id="ticket_priority_medium">
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message id="ticket_priority_high">
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message id="no_tickets_filter">
        <source>No tickets match this filter</source>
        <translation>Brak zgłoszeń pasujących do tego filtra</translation>
    </message>
    <message id="no_tickets_yet">
        <source>No support tickets yet</source>
        <translation>Nie masz jeszcze żadnych zgłoszeń</translation>
    </message>
    <message id="no_tickets_desc">
        <source>Create a ticket when you need help</source>
        <translation>Utwórz zgłoszenie, gdy będziesz potrzebować pomocy</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="reply_needed">
        <source>Reply needed</source>
        <translation>Wymagana odpowiedź</translation>
    </message>
    <message id="failed_load_tickets">
        <source>Failed to load tickets</source>
        <translation>Nie udało się wczytać zgłoszeń</translation>
    </message>
    <message id="ticket_number">
        <source>Ticket #{number}</source>
        <translation>Zgłoszenie nr {number}</translation>
    </message>
    <message id="ticket_number_short">
        <source>#{number}</source>
        <translation>nr {number}</translation>
    </message>
    <message id="ticket_details">
        <source>Ticket Details</source>
        <translation>Szczegóły zgłoszenia</translation>
    </message>
    <message id="created">
        <source>Created {date} {time}</source>
        <translation>Utworzono {date} o {time}</translation>
    </message>
    <message id="created_today_at">
        <source>Created Today at {time}</source>
        <translation>Utworzono dzisiaj o {time}</translation>
    </message>
    <message id="created_yesterday_at">
        <source>Created Yesterday at {time}</source>
        <translation>Utworzono wczoraj o {time}</translation>
    </message>
    <message id="support_label">
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message id="you_label">
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message id="type_reply">
        <source>Type your reply...</source>
        <translation>Wpisz odpowiedź…</translation>
    </message>
    <message id="send">
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message id="sending">
        <source>Sending...</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message id="ticket_closed_message">
        <source>This ticket is closed and cannot receive replies</source>
        <translation>To zgłoszenie jest zamknięte i nie można już na nie odpowiadać</translation>
    </message>
    <message id="reply_sent">
        <source>Reply sent successfully</source>
        <translation>Odpowiedź została wysłana</translation>
    </message>
    <message id="failed_send_reply">
        <source>Failed to send reply</source>
        <translation>Nie udało się wysłać odpowiedzi</translation>
    </message>
    <message id="ticket_not_found">
        <source>Ticket not found</source>
        <translation>Nie znaleziono zgłoszenia</translation>
    </message>
    <message id="failed_load_ticket">
        <source>Failed to load ticket</source>
        <translation>Nie udało się wczytać zgłoszenia</translation>
    </message>
    <message id="today_at">
        <source>Today at {time}</source>
        <translation>Dzisiaj o {time}</translation>
    </message>
    <message id="yesterday_at">
        <source>Yesterday at {time}</source>
        <translation>Wczoraj o {time}</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
    <message id="age_minutes">
        <source>{count}m ago</source>
        <translation>{count} min temu</translation>
    </message>
    <message id="age_hours">
        <source>{count}h ago</source>
        <translation>{count} godz. temu</translation>
    </message>
    <message id="age_days" numerus="yes">
        <source>{count}d ago</source>
        <translation>
            <numerusform>{count} dzień temu</numerusform>
            <numerusform>{count} dni temu</numerusform>
            <numerusform>{count} dni temu</numerusform>
        </translation>
    </message>
    <message id="create_support_ticket">
        <source>Create Support Ticket</source>
        <translation>Utwórz zgłoszenie do pomocy technicznej</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message id="subject">
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message id="subject_hint">
        <source>Brief summary of your issue</source>
        <translation>Krótko opisz problem</translation>
    </message>
    <message id="subject_required">
        <source>Please enter a subject</source>
        <translation>Podaj temat</translation>
    </message>
    <message id="subject_min_length">
        <source>Subject must be at least 5 characters</source>
        <translation>Temat musi mieć co najmniej 5 znaków</translation>
    </message>
    <message id="subject_max_length">
        <source>Subject must be {max} characters or less</source>
        <translation>Maksymalna liczba znaków w temacie: {max}</translation>
    </message>
    <message id="message">
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message id="message_hint">
        <source>Describe your issue in detail...</source>
        <translation>Opisz szczegółowo swój problem…</translation>
    </message>
    <message id="message_required">
        <source>Please enter a message</source>
        <translation>Wpisz wiadomość</translation>
    </message>
    <message id="message_min_length">
        <source>Message must be at least 20 characters</source>
        <translation>Wiadomość musi mieć co najmniej 20 znaków</translation>
    </message>
    <message id="ticket_created">
        <source>Support ticket created successfully</source>
        <translation>Zgłoszenie zostało utworzone</translation>
    </message>
    <message id="ticket_create_failed">
        <source>Failed to create ticket. Please try again.</source>
        <translation>Nie udało się utworzyć zgłoszenia. Spróbuj ponownie.</translation>
    </message>
    <message id="clipboard_paused">
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message id="clipboard_paused_tip">
        <source>Nothing you copy is recorded until you resume.</source>
        <translation>Nic, co skopiujesz, nie jest zapisywane, dopóki nie wznowisz.</translation>
    </message>
    <message id="include_fetched_pages" numerus="yes">
        <source>Include {count} pages fetched already</source>
        <translation>
            <numerusform>Uwzględnij {count} już pobraną stronę</numerusform>
            <numerusform>Uwzględnij {count} już pobrane strony</numerusform>
            <numerusform>Uwzględnij {count} już pobranych stron</numerusform>
        </translation>
    </message>
    <message id="copy_board_cleared">
        <source>Copy board cleared</source>
        <translation>Wyczyszczono skopiowane elementy</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="products_cleared">
        <source>All products were cleared</source>
        <translation>Wyczyszczono wszystkie produkty</translation>
    </message>
    <message id="product_removed">
        <source>“{name}” was removed from the list</source>
        <translation>Usunięto „{name}” z listy</translation>
    </message>
    <message id="page_fetched">
        <source>Fetched</source>
        <translation>Pobrano</translation>
    </message>
    <message id="page_saved_service">
        <source>Saved to the Trovique service</source>
        <translation>Zapisano w usłudze Trovique</translation>
    </message>
    <message id="page_saved_odoo">
        <source>Saved to Odoo</source>
        <translation>Zapisano w Odoo</translation>
    </message>
    <message id="page_saved_shopify">
        <source>Saved to Shopify</source>
        <translation>Zapisano w Shopify</translation>
    </message>
    <message id="fetch_again_title">
        <source>Page fetched already</source>
        <translation>Strona już pobrana</translation>
    </message>
    <message id="fetch_again_message">
        <source>A product was made from {address} in this session already. Fetch the page again into a new product?</source>
        <translation>W tej sesji utworzono już produkt z {address}. Pobrać stronę ponownie do nowego produktu?</translation>
    </message>
    <message id="fetch_again">
        <source>Fetch again</source>
        <translation>Pobierz ponownie</translation>
    </message>
    <message id="duplicate_saved_same_sku">
        <source>“{existing}” with the SKU {sku} was saved from this computer on {date}. Save “{product}” again as a new product?</source>
        <translation>„{existing}” z kodem SKU {sku} zapisano z tego komputera {date}. Czy zapisać „{product}” ponownie jako nowy produkt?</translation>
    </message>
    <message id="duplicate_saved_same_page">
        <source>“{existing}” was saved from the same page on {date}. Save “{product}” again as a new product?</source>
        <translation>„{existing}” zapisano z tej samej strony {date}. Czy zapisać „{product}” ponownie jako nowy produkt?</translation>
    </message>
    <message id="duplicate_saved_same_name">
        <source>A product named “{existing}” was saved from this computer on {date}. Save “{product}” again as a new product?</source>
        <translation>Produkt o nazwie „{existing}” zapisano z tego komputera {date}. Czy zapisać „{product}” ponownie jako nowy produkt?</translation>
    </message>
    <message id="remove_attribute_named">
        <source>Remove attribute {name}</source>
        <translation>Usuń atrybut {name}</translation>
    </message>
    <message id="page_fetched_no_data">
        <source>No product data on this page</source>
        <translation>Brak danych produktu na tej stronie</translation>
    </message>
    <message id="clear_field_named">
        <source>Clear {name}</source>
        <translation>Wyczyść pole „{name}”</translation>
    </message>
    <message id="fetch_step_page">
        <source>Download the page</source>
        <translation>Pobranie strony</translation>
    </message>
    <message id="fetch_step_models">
        <source>Ask the language models</source>
        <translation>Zapytanie modeli językowych</translation>
    </message>
    <message id="fetch_step_model_named">
        <source>Ask {model}</source>
        <translation>Zapytanie modelu {model}</translation>
    </message>
    <message id="fetch_step_no_models">
        <source>No language model set up</source>
        <translation>Brak skonfigurowanego modelu językowego</translation>
    </message>
    <message id="fetch_step_rules">
        <source>Read the product by the rules</source>
        <translation>Odczytanie produktu według reguł</translation>
    </message>
    <message id="saving_to_service">
        <source>Saving to Trovique</source>
        <translation>Zapis do Trovique</translation>
    </message>
    <message id="saving_to_odoo">
        <source>Saving to Odoo · {database}</source>
        <translation>Zapis do Odoo · {database}</translation>
    </message>
    <message id="saving_to_shopify">
        <source>Saving to the Shopify store {store}</source>
        <translation>Zapis do sklepu Shopify {store}</translation>
    </message>
    <message id="product_saved">
        <source>Product saved successfully</source>
        <translation>Produkt został zapisany</translation>
    </message>
    <message id="product_saved_to_service">
        <source>Saved to Trovique</source>
        <translation>Zapisano w Trovique</translation>
    </message>
    <message id="product_saved_to_odoo">
        <source>Saved to Odoo · {database}</source>
        <translation>Zapisano w Odoo · {database}</translation>
    </message>
    <message id="product_saved_to_shopify">
        <source>Saved to the Shopify store {store}</source>
        <translation>Zapisano w sklepie Shopify {store}</translation>
    </message>
    <message id="open_in_odoo">
        <source>Open in Odoo</source>
        <translation>Otwórz w Odoo</translation>
    </message>
    <message id="open_in_shopify">
        <source>Open in Shopify</source>
        <translation>Otwórz w Shopify</translation>
    </message>
    <message id="open_page">
        <source>Open page</source>
        <translation>Otwórz stronę</translation>
    </message>
    <message id="open_page_named">
        <source>Open {name} in the browser</source>
        <translation>Otwórz {name} w przeglądarce</translation>
    </message>
    <message id="picture_box_tip">
        <source>Click to put in the picture picked in the clipboard, or to see this one at full size; a picture dropped here goes in too</source>
        <translation>Kliknij, aby wstawić obraz wybrany w schowku lub zobaczyć ten w pełnym rozmiarze; obraz upuszczony tutaj też zostanie wstawiony</translation>
    </message>
    <message id="picture_strip_empty">
        <source>Copy a picture in any program, or drop one here</source>
        <translation>Skopiuj obraz w dowolnym programie lub upuść go tutaj</translation>
    </message>
    <message id="read_only_field_tip">
        <source>Optional fields are filled from the product page when it is fetched; they cannot be typed in</source>
        <translation>Pola opcjonalne są wypełniane ze strony produktu podczas pobierania i nie można ich wpisać ręcznie</translation>
    </message>
    <message id="view_full_size">
        <source>View full size</source>
        <translation>Pokaż w pełnym rozmiarze</translation>
    </message>
    <message id="tooltip_with_keys">
        <source>{tip} ({keys})</source>
        <translation>{tip} ({keys})</translation>
    </message>
    <message id="keyboard_shortcuts">
        <source>Keyboard shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message id="shortcut_clip">
        <source>Save the product (Clip)</source>
        <translation>Zapisz produkt (Clip)</translation>
    </message>
    <message id="shortcut_clip_all">
        <source>Save all products (Clip All)</source>
        <translation>Zapisz wszystkie produkty (Clip All)</translation>
    </message>
    <message id="shortcut_fetch">
        <source>Fetch the page address picked in the clipboard, else the newest one</source>
        <translation>Pobierz adres strony wybrany w schowku, a jeśli go nie ma, najnowszy</translation>
    </message>
    <message id="shortcut_add_product">
        <source>Add a product</source>
        <translation>Dodaj produkt</translation>
    </message>
    <message id="shortcut_find_field">
        <source>Find a field</source>
        <translation>Znajdź pole</translation>
    </message>
    <message id="shortcut_pause_clipboard">
        <source>Pause or resume the clipboard</source>
        <translation>Wstrzymaj lub wznów schowek</translation>
    </message>
    <message id="shortcut_help">
        <source>Open the help</source>
        <translation>Otwórz pomoc</translation>
    </message>
    <message id="search_clipboard">
        <source>Search the clipboard</source>
        <translation>Szukaj w schowku</translation>
    </message>
    <message id="clipboard_empty">
        <source>Copy a product page's address in any program</source>
        <translation>Skopiuj adres strony produktu w dowolnym programie</translation>
    </message>
    <message id="clipboard_no_match">
        <source>No entry holds {query}</source>
        <translation>Żaden wpis nie zawiera {query}</translation>
    </message>
    <message id="status_connected">
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message id="status_not_connected">
        <source>Not signed in yet: sign in to save there</source>
        <translation>Jeszcze niezalogowano: zaloguj się, aby tam zapisywać</translation>
    </message>
    <message id="status_clipboard_paused">
        <source>Clipboard paused</source>
        <translation>Schowek wstrzymany</translation>
    </message>
    <message id="connected_to_service">
        <source>Connected to Trovique</source>
        <translation>Połączono z Trovique</translation>
    </message>
    <message id="connected_to_odoo">
        <source>Connected to Odoo · {database}</source>
        <translation>Połączono z Odoo · {database}</translation>
    </message>
    <message id="connected_to_shopify">
        <source>Connected to the Shopify store {store}</source>
        <translation>Połączono ze sklepem Shopify {store}</translation>
    </message>
    <message id="open_product_page">
        <source>Open the page this product came from</source>
        <translation>Otwórz stronę, z której pochodzi ten produkt</translation>
    </message>
    <message id="save_to_service_instead">
        <source>Save to Trovique instead</source>
        <translation>Zamiast tego zapisuj w Trovique</translation>
    </message>
</context>
</TS>
