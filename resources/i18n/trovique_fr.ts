<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="app_name">
        <source>Trovique</source>
        <translation>Trovique</translation>
    </message>
    <message id="app_subtitle">
        <source>Multi-CRM Product Management</source>
        <translation>Gestion de produits multi-CRM</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Opération réussie</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message id="loading_app">
        <source>Loading Trovique...</source>
        <translation>Chargement de Trovique…</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="english">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="french">
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message id="german">
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message id="spanish">
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message id="polish">
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message id="choose_theme">
        <source>Choose Theme</source>
        <translation>Choisir un thème</translation>
    </message>
    <message id="theme_ocean">
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
    <message id="theme_ocean_description">
        <source>Calm cyan tones</source>
        <translation>Tons cyan apaisants</translation>
    </message>
    <message id="theme_sage">
        <source>Sage</source>
        <translation>Sauge</translation>
    </message>
    <message id="theme_sage_description">
        <source>Soft green tones</source>
        <translation>Tons verts doux</translation>
    </message>
    <message id="theme_mocha">
        <source>Mocha</source>
        <translation>Moka</translation>
    </message>
    <message id="theme_mocha_description">
        <source>Warm brown tones</source>
        <translation>Tons bruns chaleureux</translation>
    </message>
    <message id="theme_slate">
        <source>Slate</source>
        <translation>Ardoise</translation>
    </message>
    <message id="theme_slate_description">
        <source>Neutral gray tones</source>
        <translation>Tons gris neutres</translation>
    </message>
    <message id="theme_rose">
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message id="theme_rose_description">
        <source>Soft pink tones</source>
        <translation>Tons roses doux</translation>
    </message>
    <message id="theme_amethyst">
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message id="theme_amethyst_description">
        <source>Rich purple tones</source>
        <translation>Tons violets profonds</translation>
    </message>
    <message id="theme_midnight">
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message id="theme_midnight_description">
        <source>Easy on the eyes</source>
        <translation>Reposant pour les yeux</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="about_legal">
        <source>© 2026 Trovique. All rights reserved.</source>
        <translation>© 2026 Trovique. Tous droits réservés.</translation>
    </message>
    <message id="version">
        <source>Version {version}</source>
        <translation>Version {version}</translation>
    </message>
    <message id="session_expired">
        <source>Session Expired</source>
        <translation>Session expirée</translation>
    </message>
    <message id="session_expired_message">
        <source>Your session has expired. Please log in again.</source>
        <translation>Votre session a expiré. Veuillez vous reconnecter.</translation>
    </message>
    <message id="error_server">
        <source>Server error. Please try again later.</source>
        <translation>Erreur du serveur. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="error_invalid_request">
        <source>Invalid request. Please check your input.</source>
        <translation>Requête non valide. Veuillez vérifier votre saisie.</translation>
    </message>
    <message id="error_invalid_credentials">
        <source>Invalid email or password. Please try again.</source>
        <translation>Adresse e-mail ou mot de passe incorrect. Veuillez réessayer.</translation>
    </message>
    <message id="error_access_denied">
        <source>Access denied. You don't have permission.</source>
        <translation>Accès refusé. Vous n'avez pas l'autorisation nécessaire.</translation>
    </message>
    <message id="error_not_found">
        <source>Service not found. Please try again later.</source>
        <translation>Service introuvable. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="error_check_input">
        <source>Please check your input and try again.</source>
        <translation>Veuillez vérifier votre saisie et réessayer.</translation>
    </message>
    <message id="error_too_many_attempts">
        <source>Too many attempts. Please wait a moment.</source>
        <translation>Trop de tentatives. Veuillez patienter un instant.</translation>
    </message>
    <message id="error_timeout">
        <source>Connection timed out. Please check your internet.</source>
        <translation>Le délai de connexion est dépassé. Veuillez vérifier votre accès à Internet.</translation>
    </message>
    <message id="error_certificate">
        <source>Security certificate error.</source>
        <translation>Erreur de certificat de sécurité.</translation>
    </message>
    <message id="error_bad_response">
        <source>Invalid response from server.</source>
        <translation>Réponse du serveur non valide.</translation>
    </message>
    <message id="error_cancelled">
        <source>Request was cancelled.</source>
        <translation>La requête a été annulée.</translation>
    </message>
    <message id="error_no_connection">
        <source>Unable to connect. Please check your internet.</source>
        <translation>Impossible de se connecter. Veuillez vérifier votre accès à Internet.</translation>
    </message>
    <message id="error_connection">
        <source>Connection error. Please try again.</source>
        <translation>Erreur de connexion. Veuillez réessayer.</translation>
    </message>
    <message id="error_unexpected">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Une erreur inattendue s'est produite. Veuillez réessayer.</translation>
    </message>
    <message id="user_info_timed_out">
        <source>User info request timed out</source>
        <translation>La demande des informations de l'utilisateur a expiré</translation>
    </message>
    <message id="crm_connection_timed_out">
        <source>CRM connection info request timed out</source>
        <translation>La demande des informations de connexion au CRM a expiré</translation>
    </message>
    <message id="field_schema_timed_out">
        <source>Field schema request timed out</source>
        <translation>La demande du schéma des champs a expiré</translation>
    </message>
    <message id="keychain_not_available">
        <source>The system keychain is not available ({error}). Trovique keeps your session and CRM credentials only there: unlock or start your keychain and try again.</source>
        <translation>Le trousseau du système n'est pas disponible ({error}). Trovique conserve votre session et vos identifiants CRM uniquement à cet endroit : déverrouillez ou démarrez votre trousseau, puis réessayez.</translation>
    </message>
    <message id="login">
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message id="logout">
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message id="sign_in_with_email">
        <source>Sign in with Email</source>
        <translation>Se connecter par e-mail</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>S'inscrire</translation>
    </message>
    <message id="back_to_oauth">
        <source>Back to OAuth</source>
        <translation>Retour à la connexion OAuth</translation>
    </message>
    <message id="full_name">
        <source>Full Name</source>
        <translation>Nom complet</translation>
    </message>
    <message id="please_enter_email">
        <source>Please enter your email</source>
        <translation>Veuillez saisir votre adresse e-mail</translation>
    </message>
    <message id="please_enter_valid_email">
        <source>Please enter a valid email</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message id="please_enter_password">
        <source>Please enter your password</source>
        <translation>Veuillez saisir votre mot de passe</translation>
    </message>
    <message id="show_password">
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message id="hide_password">
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message id="please_enter_name">
        <source>Please enter your name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message id="password_min_length">
        <source>Password must be at least 8 characters</source>
        <translation>Le mot de passe doit contenir au moins 8 caractères</translation>
    </message>
    <message id="no_oauth_providers">
        <source>No OAuth providers configured</source>
        <translation>Aucun fournisseur OAuth configuré</translation>
    </message>
    <message id="use_email_password">
        <source>Please use email/password authentication</source>
        <translation>Veuillez utiliser l'authentification par e-mail et mot de passe</translation>
    </message>
    <message id="sign_in_with">
        <source>Sign in with {provider}</source>
        <translation>Se connecter avec {provider}</translation>
    </message>
    <message id="or_sign_in_with">
        <source>Or sign in with</source>
        <translation>Ou se connecter avec</translation>
    </message>
    <message id="or_register_with">
        <source>Or register with</source>
        <translation>Ou s'inscrire avec</translation>
    </message>
    <message id="register_with">
        <source>Register with {provider}</source>
        <translation>S'inscrire avec {provider}</translation>
    </message>
    <message id="error_loading_providers">
        <source>Error loading providers</source>
        <translation>Erreur lors du chargement des fournisseurs de connexion</translation>
    </message>
    <message id="no_oauth_providers_configured">
        <source>No OAuth providers configured</source>
        <translation>Aucun fournisseur OAuth configuré</translation>
    </message>
    <message id="please_use_email_password">
        <source>Please use email/password authentication</source>
        <translation>Veuillez utiliser l'authentification par e-mail et mot de passe</translation>
    </message>
    <message id="sign_in_with_provider">
        <source>Sign in with {provider}</source>
        <translation>Se connecter avec {provider}</translation>
    </message>
    <message id="register_mode">
        <source>Register</source>
        <translation>Inscription</translation>
    </message>
    <message id="sign_in_mode">
        <source>Sign In</source>
        <translation>Connexion</translation>
    </message>
    <message id="remember_me">
        <source>Remember me for 30 days</source>
        <translation>Se souvenir de moi pendant 30 jours</translation>
    </message>
    <message id="auth_failed">
        <source>Authentication failed</source>
        <translation>Échec de l'authentification</translation>
    </message>
    <message id="auth_cancelled">
        <source>Authentication cancelled</source>
        <translation>Authentification annulée</translation>
    </message>
    <message id="oauth_no_code">
        <source>No authorization code received</source>
        <translation>Aucun code d'autorisation reçu</translation>
    </message>
    <message id="oauth_state_mismatch">
        <source>State mismatch - possible CSRF attack</source>
        <translation>L'état ne correspond pas – attaque CSRF possible</translation>
    </message>
    <message id="oauth_no_account">
        <source>No account found for {email}. Please register first, then sign in with {provider}.</source>
        <translation>Aucun compte trouvé pour {email}. Veuillez d'abord vous inscrire, puis vous connecter avec {provider}.</translation>
    </message>
    <message id="sign_in_cancelled">
        <source>The sign-in was cancelled</source>
        <translation>La connexion a été annulée</translation>
    </message>
    <message id="sign_in_ended">
        <source>The sign-in was cancelled: the program ends</source>
        <translation>La connexion a été annulée : le programme se ferme</translation>
    </message>
    <message id="sign_in_timed_out">
        <source>The sign-in timed out in the browser</source>
        <translation>Le délai de connexion dans le navigateur est dépassé</translation>
    </message>
    <message id="sign_in_window_failed">
        <source>The sign-in window could not be opened</source>
        <translation>La fenêtre de connexion n'a pas pu s'ouvrir</translation>
    </message>
    <message id="sign_in_no_browser">
        <source>No web browser could be opened for the sign-in</source>
        <translation>Aucun navigateur web n'a pu être ouvert pour la connexion</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="please_confirm_password">
        <source>Please confirm your password</source>
        <translation>Veuillez confirmer votre mot de passe</translation>
    </message>
    <message id="passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message id="email_already_registered">
        <source>This email is already registered.</source>
        <translation>Cette adresse e-mail est déjà associée à un compte.</translation>
    </message>
    <message id="email_or_password_incorrect">
        <source>Email or password incorrect.</source>
        <translation>Adresse e-mail ou mot de passe incorrect.</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Créer un compte</translation>
    </message>
    <message id="password_min_12_chars">
        <source>Password must be at least 12 characters long</source>
        <translation>Le mot de passe doit contenir au moins 12 caractères</translation>
    </message>
    <message id="password_too_common">
        <source>This password is too common. Please choose a more unique password.</source>
        <translation>Ce mot de passe est trop courant. Veuillez en choisir un plus original.</translation>
    </message>
    <message id="password_repeating_chars">
        <source>Password cannot have more than 2 identical characters in a row</source>
        <translation>Le mot de passe ne peut pas contenir plus de 2 caractères identiques à la suite</translation>
    </message>
    <message id="password_sequential_numbers">
        <source>Password cannot contain 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232)</source>
        <translation>Le mot de passe ne peut pas contenir 4 chiffres à la suite dont chacun diffère de 1 du précédent (par exemple 1234, 4321 ou 1232)</translation>
    </message>
    <message id="password_requirements">
        <source>Password must be at least 12 characters long, with no more than 2 identical characters in a row and no 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232).</source>
        <translation>Le mot de passe doit contenir au moins 12 caractères, sans plus de 2 caractères identiques à la suite ni 4 chiffres à la suite dont chacun diffère de 1 du précédent (par exemple 1234, 4321 ou 1232).</translation>
    </message>
    <message id="two_factor_title">
        <source>Two-Factor Authentication</source>
        <translation>Authentification à deux facteurs</translation>
    </message>
    <message id="two_factor_enter_code">
        <source>Verification Code</source>
        <translation>Code de vérification</translation>
    </message>
    <message id="two_factor_enter_authenticator">
        <source>Enter the code from your authenticator app</source>
        <translation>Saisissez le code affiché par votre application d'authentification</translation>
    </message>
    <message id="two_factor_code_sent">
        <source>A verification code has been sent to your email</source>
        <translation>Un code de vérification a été envoyé à votre adresse e-mail</translation>
    </message>
    <message id="two_factor_verify">
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message id="two_factor_invalid_code">
        <source>Invalid verification code. Please try again.</source>
        <translation>Code de vérification non valide. Veuillez réessayer.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="two_factor_back_to_login">
        <source>Back to Login</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message id="data_processing_consent">
        <source>Data Processing Consent</source>
        <translation>Consentement au traitement des données</translation>
    </message>
    <message id="technical_required">
        <source>Technical (Required)</source>
        <translation>Technique (obligatoire)</translation>
    </message>
    <message id="technical_description">
        <source>Essential data processing for the service to function.</source>
        <translation>Traitements de données indispensables au fonctionnement du service.</translation>
    </message>
    <message id="analytics_optional">
        <source>Analytics (Optional)</source>
        <translation>Statistiques (facultatif)</translation>
    </message>
    <message id="analytics_description">
        <source>Anonymized usage data to improve the app.</source>
        <translation>Données d'utilisation anonymisées pour améliorer l'application.</translation>
    </message>
    <message id="marketing_optional">
        <source>Marketing (Optional)</source>
        <translation>Marketing (facultatif)</translation>
    </message>
    <message id="marketing_description">
        <source>Receive product updates and promotional communications.</source>
        <translation>Recevoir les nouveautés produit et des communications promotionnelles.</translation>
    </message>
    <message id="consent_dialog_title">
        <source>Data Preferences</source>
        <translation>Préférences de confidentialité</translation>
    </message>
    <message id="consent_dialog_description">
        <source>Please review and confirm your data processing preferences. You can change these at any time in Settings.</source>
        <translation>Veuillez vérifier et confirmer vos préférences de traitement des données. Vous pouvez les modifier à tout moment dans les Paramètres.</translation>
    </message>
    <message id="consent_technical_description">
        <source>Required for login, security, and app functionality.</source>
        <translation>Nécessaire à la connexion, à la sécurité et au fonctionnement de l'application.</translation>
    </message>
    <message id="consent_analytics_description">
        <source>Usage data helps us improve features and fix bugs.</source>
        <translation>Les données d'utilisation nous aident à améliorer les fonctionnalités et à corriger les bugs.</translation>
    </message>
    <message id="consent_marketing_description">
        <source>Product updates, tips, and promotional offers.</source>
        <translation>Nouveautés produit, conseils et offres promotionnelles.</translation>
    </message>
    <message id="consent_save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="manage_consent">
        <source>Data Preferences</source>
        <translation>Préférences de confidentialité</translation>
    </message>
    <message id="products">
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message id="current_product">
        <source>Current product</source>
        <translation>Produit en cours</translation>
    </message>
    <message id="untitled_product">
        <source>Untitled</source>
        <translation>Sans nom</translation>
    </message>
    <message id="remove_product">
        <source>Remove product</source>
        <translation>Retirer le produit</translation>
    </message>
    <message id="remove_product_named">
        <source>Remove product {name}</source>
        <translation>Retirer le produit {name}</translation>
    </message>
    <message id="search_products">
        <source>Search products...</source>
        <translation>Rechercher des produits…</translation>
    </message>
    <message id="create_product">
        <source>Create Product</source>
        <translation>Créer le produit</translation>
    </message>
    <message id="update_product">
        <source>Update Product</source>
        <translation>Mettre à jour le produit</translation>
    </message>
    <message id="delete_product">
        <source>Delete Product</source>
        <translation>Supprimer le produit</translation>
    </message>
    <message id="product_name">
        <source>Product Name</source>
        <translation>Nom du produit</translation>
    </message>
    <message id="product_category">
        <source>Product Category</source>
        <translation>Catégorie de produit</translation>
    </message>
    <message id="sales_price">
        <source>Sales Price</source>
        <translation>Prix de vente</translation>
    </message>
    <message id="product_type">
        <source>Product Type</source>
        <translation>Type de produit</translation>
    </message>
    <message id="brand">
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message id="modify">
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message id="add_product">
        <source>Add Product</source>
        <translation>Ajouter un produit</translation>
    </message>
    <message id="general_info">
        <source>General Information</source>
        <translation>Informations générales</translation>
    </message>
    <message id="attributes">
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="optional">
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message id="optional_count">
        <source>Optional ({count})</source>
        <translation>Facultatif ({count})</translation>
    </message>
    <message id="no_optional_fields">
        <source>No optional fields</source>
        <translation>Aucun champ facultatif</translation>
    </message>
    <message id="field_required">
        <source>This field is required</source>
        <translation>Ce champ est obligatoire</translation>
    </message>
    <message id="validation_required_fields_missing">
        <source>Please fill in all required fields before saving</source>
        <translation>Veuillez remplir tous les champs obligatoires avant d'enregistrer</translation>
    </message>
    <message id="search_fields">
        <source>Search fields...</source>
        <translation>Rechercher des champs…</translation>
    </message>
    <message id="required_fields">
        <source>Required fields</source>
        <translation>Champs obligatoires</translation>
    </message>
    <message id="other_fields">
        <source>Other fields</source>
        <translation>Autres champs</translation>
    </message>
    <message id="attribute_name">
        <source>Attribute Name</source>
        <translation>Nom de l'attribut</translation>
    </message>
    <message id="attribute_values">
        <source>Attribute Values (comma separated)</source>
        <translation>Valeurs de l'attribut (séparées par des virgules)</translation>
    </message>
    <message id="add_attribute">
        <source>Add Attribute</source>
        <translation>Ajouter un attribut</translation>
    </message>
    <message id="clip">
        <source>Clip</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="clip_all">
        <source>Clip All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message id="drafts_restored">
        <source>Unsaved products from your last session have been restored.</source>
        <translation>Les produits non enregistrés lors de votre dernière session ont été restaurés.</translation>
    </message>
    <message id="copied_text_cut">
        <source>The copied text was longer than 1 MB: only its first megabyte was kept.</source>
        <translation>Le texte copié dépassait 1 Mo : seul son premier mégaoctet a été conservé.</translation>
    </message>
    <message id="service_product_answer_unreadable">
        <source>The service's answer to a new product is not an object</source>
        <translation>La réponse du service au nouveau produit n'est pas un objet JSON</translation>
    </message>
    <message id="service_answer_no_tokens">
        <source>The service's answer holds no session tokens</source>
        <translation>La réponse du service ne contient aucun jeton de session</translation>
    </message>
    <message id="service_answer_no_user">
        <source>The service's answer holds no user record</source>
        <translation>La réponse du service ne contient aucune fiche utilisateur</translation>
    </message>
    <message id="service_user_no_id">
        <source>The service's user record has no id</source>
        <translation>La fiche utilisateur du service n'a pas d'identifiant</translation>
    </message>
    <message id="service_answer_no_company">
        <source>The service's answer names no company</source>
        <translation>La réponse du service ne nomme aucune entreprise</translation>
    </message>
    <message id="keychain_unavailable">
        <source>The system keychain is locked or unavailable, so the product cannot be saved. Unlock it and try again: your products stay in the list.</source>
        <translation>Le trousseau du système est verrouillé ou indisponible : le produit ne peut pas être enregistré. Déverrouillez-le et réessayez ; vos produits restent dans la liste.</translation>
    </message>
    <message id="consent_not_saved">
        <source>Your privacy choices could not be saved. Please try again later in Settings.</source>
        <translation>Vos choix de confidentialité n'ont pas pu être enregistrés. Veuillez réessayer plus tard dans les Paramètres.</translation>
    </message>
    <message id="continue_in_browser">
        <source>Continue in your browser…</source>
        <translation>Continuez dans votre navigateur…</translation>
    </message>
    <message id="continue_in_browser_message">
        <source>Sign in on the page that opened in your web browser. Trovique continues automatically once you are done.</source>
        <translation>Connectez-vous sur la page qui s'est ouverte dans votre navigateur. Trovique poursuivra automatiquement une fois que vous aurez terminé.</translation>
    </message>
    <message id="open_again">
        <source>Open again</source>
        <translation>Rouvrir</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message id="confirm_action">
        <source>Confirm Action</source>
        <translation>Confirmer l'action</translation>
    </message>
    <message id="confirm_clear_all">
        <source>Are you sure you want to clear all data?</source>
        <translation>Voulez-vous vraiment effacer toutes les données ?</translation>
    </message>
    <message id="tooltip_save_product">
        <source>Save current product to your CRM</source>
        <translation>Enregistrer le produit en cours dans votre CRM</translation>
    </message>
    <message id="tooltip_save_all_products">
        <source>Save all products to your CRM</source>
        <translation>Enregistrer tous les produits dans votre CRM</translation>
    </message>
    <message id="tooltip_clear_all_products">
        <source>Clear all products data</source>
        <translation>Effacer les données de tous les produits</translation>
    </message>
    <message id="tooltip_clear_field">
        <source>Clear field</source>
        <translation>Effacer le champ</translation>
    </message>
    <message id="tooltip_send_feedback">
        <source>Send feedback</source>
        <translation>Envoyer vos commentaires</translation>
    </message>
    <message id="send_feedback">
        <source>Send Feedback</source>
        <translation>Envoyer vos commentaires</translation>
    </message>
    <message id="feedback_rating">
        <source>How would you rate your experience?</source>
        <translation>Comment évaluez-vous votre expérience ?</translation>
    </message>
    <message id="feedback_stars" numerus="yes">
        <source>{count} stars</source>
        <translation>
            <numerusform>{count} étoile</numerusform>
            <numerusform>{count} étoiles</numerusform>
        </translation>
    </message>
    <message id="feedback_comment">
        <source>Tell us more (optional)</source>
        <translation>Dites-nous-en plus (facultatif)</translation>
    </message>
    <message id="feedback_comment_hint">
        <source>What do you like? What could be improved?</source>
        <translation>Qu'est-ce qui vous plaît ? Qu'est-ce qui pourrait être amélioré ?</translation>
    </message>
    <message id="feedback_rating_missing">
        <source>Please select a rating</source>
        <translation>Veuillez choisir une note</translation>
    </message>
    <message id="feedback_thanks">
        <source>Thank you for your feedback!</source>
        <translation>Merci pour vos commentaires !</translation>
    </message>
    <message id="feedback_failed">
        <source>Failed to submit feedback. Please try again.</source>
        <translation>Impossible d'envoyer vos commentaires. Veuillez réessayer.</translation>
    </message>
    <message id="tooltip_show_tutorial">
        <source>Show tutorial</source>
        <translation>Afficher le tutoriel</translation>
    </message>
    <message id="tooltip_pause_clipboard">
        <source>Pause clipboard monitoring</source>
        <translation>Suspendre la surveillance du presse-papiers</translation>
    </message>
    <message id="tooltip_resume_clipboard">
        <source>Resume clipboard monitoring</source>
        <translation>Reprendre la surveillance du presse-papiers</translation>
    </message>
    <message id="tooltip_no_product_data">
        <source>No product data to save</source>
        <translation>Aucune donnée produit à enregistrer</translation>
    </message>
    <message id="duplicate_product_title">
        <source>Product already exists</source>
        <translation>Ce produit existe déjà</translation>
    </message>
    <message id="duplicate_product_same_sku">
        <source>A product with the SKU {sku} already exists: “{existing}”. Save “{product}” as a new product anyway?</source>
        <translation>La référence {sku} est déjà utilisée par « {existing} ». Voulez-vous quand même enregistrer « {product} » comme nouveau produit ?</translation>
    </message>
    <message id="duplicate_product_same_name">
        <source>A product named “{existing}” already exists. Save “{product}” as a new product anyway?</source>
        <translation>Il existe déjà un produit nommé « {existing} ». Voulez-vous quand même enregistrer « {product} » comme nouveau produit ?</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message id="skip_duplicate">
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message id="skip_all_duplicates">
        <source>Skip all duplicates</source>
        <translation>Passer tous les doublons</translation>
    </message>
    <message id="duplicate_skipped">
        <source>Not saved: the product stays in the list</source>
        <translation>Non enregistré : le produit reste dans la liste</translation>
    </message>
    <message id="duplicates_skipped_count" numerus="yes">
        <source>{count} products were skipped because they already exist; they stay in the list.</source>
        <translation>
            <numerusform>{count} produit n'a pas été enregistré car il existe déjà ; il reste dans la liste.</numerusform>
            <numerusform>{count} produits n'ont pas été enregistrés car ils existent déjà ; ils restent dans la liste.</numerusform>
        </translation>
    </message>
    <message id="no_product_saved">
        <source>No product was saved</source>
        <translation>Aucun produit enregistré</translation>
    </message>
    <message id="save_failed_title">
        <source>Error saving product {product}</source>
        <translation>Impossible d'enregistrer « {product} »</translation>
    </message>
    <message id="unnamed_product">
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message id="product_number">
        <source>Product {number}</source>
        <translation>Produit {number}</translation>
    </message>
    <message id="all_products_saved" numerus="yes">
        <source>All {count} products saved successfully!</source>
        <translation>
            <numerusform>{count} produit enregistré !</numerusform>
            <numerusform>Les {count} produits ont été enregistrés !</numerusform>
        </translation>
    </message>
    <message id="products_saved_count" numerus="yes">
        <source>{count} products saved successfully.</source>
        <translation>
            <numerusform>{count} produit enregistré.</numerusform>
            <numerusform>{count} produits enregistrés.</numerusform>
        </translation>
    </message>
    <message id="products_failed_count" numerus="yes">
        <source>{count} failed:</source>
        <translation>
            <numerusform>{count} produit n'a pas pu être enregistré :</numerusform>
            <numerusform>{count} produits n'ont pas pu être enregistrés :</numerusform>
        </translation>
    </message>
    <message id="save_all_failed" numerus="yes">
        <source>Failed to save {count} products:</source>
        <translation>
            <numerusform>{count} produit n'a pas pu être enregistré :</numerusform>
            <numerusform>{count} produits n'ont pas pu être enregistrés :</numerusform>
        </translation>
    </message>
    <message id="failed_product_line">
        <source>• {product}: {reason}</source>
        <translation>• {product} : {reason}</translation>
    </message>
    <message id="more_failures" numerus="yes">
        <source>...and {count} more</source>
        <translation>
            <numerusform>… et {count} autre</numerusform>
            <numerusform>… et {count} autres</numerusform>
        </translation>
    </message>
    <message id="failed_products_remain">
        <source>Failed products remain in the list.</source>
        <translation>Les produits non enregistrés restent dans la liste.</translation>
    </message>
    <message id="partial_success">
        <source>Partial Success</source>
        <translation>Enregistrement partiel</translation>
    </message>
    <message id="unknown_error">
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message id="store_sign_in_expired">
        <source>Your sign-in to the store has expired. Connect the store again to save.</source>
        <translation>Votre connexion à la boutique a expiré. Reconnectez la boutique pour enregistrer.</translation>
    </message>
    <message id="unsaved_work_title">
        <source>Unsaved Work</source>
        <translation>Travail non enregistré</translation>
    </message>
    <message id="unsaved_work_message">
        <source>You began to fill in the product. Are you sure you want to disconnect? You will lose your work.</source>
        <translation>Vous avez commencé à remplir la fiche du produit. Voulez-vous vraiment vous déconnecter ? Votre saisie sera perdue.</translation>
    </message>
    <message id="unsaved_products_title">
        <source>Unsaved Products</source>
        <translation>Produits non enregistrés</translation>
    </message>
    <message id="unsaved_products_message" numerus="yes">
        <source>You have {count} unsaved products. They will be lost if you log out.</source>
        <translation>
            <numerusform>Vous avez {count} produit non enregistré. Il sera perdu si vous vous déconnectez.</numerusform>
            <numerusform>Vous avez {count} produits non enregistrés. Ils seront perdus si vous vous déconnectez.</numerusform>
        </translation>
    </message>
    <message id="log_out_anyway">
        <source>Log out anyway</source>
        <translation>Se déconnecter quand même</translation>
    </message>
    <message id="help_support">
        <source>Help &amp; Support</source>
        <translation>Aide et assistance</translation>
    </message>
    <message id="clear_copy_board">
        <source>Clear copy board</source>
        <translation>Effacer les éléments copiés</translation>
    </message>
    <message id="delete_named">
        <source>Delete {name}</source>
        <translation>Supprimer {name}</translation>
    </message>
    <message id="copied_image_number">
        <source>Image {number}</source>
        <translation>Image {number}</translation>
    </message>
    <message id="clipboard_image_hint">
        <source>If the copied image doesn't appear, please try using a different browser</source>
        <translation>Si l'image copiée n'apparaît pas, essayez d'utiliser un autre navigateur</translation>
    </message>
    <message id="fetch_product_data">
        <source>Fetch product data</source>
        <translation>Récupérer les données produit</translation>
    </message>
    <message id="fetch_product_data_from">
        <source>Fetch product data from {name}</source>
        <translation>Récupérer les données produit de {name}</translation>
    </message>
    <message id="ai_setup_in_progress">
        <source>AI setup in progress</source>
        <translation>Configuration de l'IA en cours</translation>
    </message>
    <message id="fetching_product_data">
        <source>Fetching product data...</source>
        <translation>Récupération des données produit…</translation>
    </message>
    <message id="product_data_found">
        <source>Product data found</source>
        <translation>Données produit trouvées</translation>
    </message>
    <message id="product_data_found_ai">
        <source>Product data extracted (AI: {provider})</source>
        <translation>Données produit extraites (IA : {provider})</translation>
    </message>
    <message id="product_data_found_rule_based">
        <source>Product data extracted (rule-based)</source>
        <translation>Données produit extraites (à base de règles)</translation>
    </message>
    <message id="product_data_found_ai_fallback">
        <source>AI unavailable: {reason}. Used rule-based extraction.</source>
        <translation>IA indisponible : {reason}. L'extraction à base de règles a été utilisée.</translation>
    </message>
    <message id="ai_not_configured">
        <source>AI not configured or disabled</source>
        <translation>IA non configurée ou désactivée</translation>
    </message>
    <message id="ai_all_failed">
        <source>All AI providers failed</source>
        <translation>tous les fournisseurs d'IA ont échoué</translation>
    </message>
    <message id="ai_config_not_loaded">
        <source>Failed to load AI configuration</source>
        <translation>impossible de charger la configuration de l'IA</translation>
    </message>
    <message id="ai_page_not_fetched">
        <source>Failed to fetch URL</source>
        <translation>impossible de récupérer l'URL</translation>
    </message>
    <message id="ai_page_not_readable">
        <source>{address}: the page cannot be read by a model</source>
        <translation>{address} : la page ne peut pas être lue par un modèle</translation>
    </message>
    <message id="ai_address_not_secure">
        <source>The address of {provider} does not use https: {host}</source>
        <translation>l'adresse de {provider} n'utilise pas https : {host}</translation>
    </message>
    <message id="ai_empty_answer">
        <source>Empty response from {provider}</source>
        <translation>réponse vide de {provider}</translation>
    </message>
    <message id="ai_model_said">
        <source>{message}</source>
        <translation>le modèle a répondu « {message} »</translation>
    </message>
    <message id="ai_ollama_failed">
        <source>Ollama request failed</source>
        <translation>la requête Ollama a échoué</translation>
    </message>
    <message id="ai_answer_not_json">
        <source>Failed to parse AI response as JSON</source>
        <translation>la réponse de l'IA n'a pas pu être lue comme du JSON</translation>
    </message>
    <message id="ai_answer_unexpected">
        <source>The answer of {provider} has an unexpected shape</source>
        <translation>la réponse de {provider} a une forme inattendue</translation>
    </message>
    <message id="extracting_product_data">
        <source>Extracting product data…</source>
        <translation>Extraction des données produit…</translation>
    </message>
    <message id="no_product_data_found">
        <source>No product data found at this URL</source>
        <translation>Aucune donnée produit trouvée à cette URL</translation>
    </message>
    <message id="page_timed_out">
        <source>The page did not answer in time: it timed out after {seconds} seconds</source>
        <translation>La page n’a pas répondu à temps : délai dépassé après {seconds} secondes</translation>
    </message>
    <message id="page_too_large">
        <source>The page is too large to read: more than {megabytes} MB</source>
        <translation>La page est trop volumineuse pour être lue : plus de {megabytes} Mo</translation>
    </message>
    <message id="page_too_long_to_read">
        <source>The page took too long to read</source>
        <translation>La lecture de la page a pris trop de temps</translation>
    </message>
    <message id="page_answered_status">
        <source>The page could not be fetched: it answered with status {status}</source>
        <translation>Impossible de récupérer la page : elle a répondu avec le statut {status}</translation>
    </message>
    <message id="page_unreachable">
        <source>The page could not be reached</source>
        <translation>La page est inaccessible</translation>
    </message>
    <message id="page_not_decoded">
        <source>The page {address} cannot be decoded</source>
        <translation>La page {address} ne peut pas être décodée</translation>
    </message>
    <message id="fetch_all_pages" numerus="yes">
        <source>Fetch all {count} pages</source>
        <translation>
            <numerusform>Récupérer {count} page</numerusform>
            <numerusform>Récupérer les {count} pages</numerusform>
        </translation>
    </message>
    <message id="fetch_all_pages_tooltip">
        <source>Fetch the product data from every copied URL, one new product per URL</source>
        <translation>Récupérer les données produit de chaque URL copiée, en créant un nouveau produit pour chacune</translation>
    </message>
    <message id="fetch_all_progress">
        <source>Fetching page {current} of {total}</source>
        <translation>Récupération de la page {current} sur {total}</translation>
    </message>
    <message id="fetch_all_stopping">
        <source>Stopping after this page…</source>
        <translation>Arrêt après cette page…</translation>
    </message>
    <message id="fetch_all_result" numerus="yes">
        <source>Product data found on {found} of {count} pages</source>
        <translation>
            <numerusform>Pages avec des données produit : {found} sur {count}</numerusform>
            <numerusform>Pages avec des données produit : {found} sur {count}</numerusform>
        </translation>
    </message>
    <message id="fetch_all_cancelled" numerus="yes">
        <source>Cancelled after {done} of {count} pages; product data found on {found}</source>
        <translation>
            <numerusform>Annulé après la page {done} sur {count}. Pages avec des données produit : {found}</numerusform>
            <numerusform>Annulé après la page {done} sur {count}. Pages avec des données produit : {found}</numerusform>
        </translation>
    </message>
    <message id="extraction_failed">
        <source>Extraction failed: {error}</source>
        <translation>Échec de l'extraction : {error}</translation>
    </message>
    <message id="no_crm_admin">
        <source>No CRM connection configured. Please connect to {website} to configure your CRM connection.</source>
        <translation>Aucune connexion CRM n'est configurée. Veuillez vous rendre sur {website} pour configurer votre connexion CRM.</translation>
    </message>
    <message id="no_crm_user">
        <source>Please contact your admin to configure a CRM connection.</source>
        <translation>Veuillez contacter votre administrateur pour configurer une connexion CRM.</translation>
    </message>
    <message id="crm_load_failed">
        <source>Your company's CRM settings could not be loaded: {reason}</source>
        <translation>Les paramètres CRM de votre entreprise n'ont pas pu être chargés : {reason}</translation>
    </message>
    <message id="value_source_structured_data">
        <source>structured data</source>
        <translation>données structurées</translation>
    </message>
    <message id="value_source_page">
        <source>page</source>
        <translation>page</translation>
    </message>
    <message id="value_price_sale">
        <source>sale</source>
        <translation>prix promo</translation>
    </message>
    <message id="value_price_regular">
        <source>regular</source>
        <translation>prix normal</translation>
    </message>
    <message id="value_price_from">
        <source>from</source>
        <translation>à partir de</translation>
    </message>
    <message id="value_price_to">
        <source>to</source>
        <translation>jusqu'à</translation>
    </message>
    <message id="variants_limited">
        <source>The page states more variants than a product can have (at most 3 options and 2,048 variants): the first ones were kept.</source>
        <translation>La page indique plus de variantes qu'un produit ne peut en avoir (3 options et 2 048 variantes) : les premières ont été conservées.</translation>
    </message>
    <message id="value_source_ai">
        <source>AI: {provider}</source>
        <translation>IA : {provider}</translation>
    </message>
    <message id="configure_crm">
        <source>Configure CRM</source>
        <translation>Configurer le CRM</translation>
    </message>
    <message id="crm_login">
        <source>CRM Login</source>
        <translation>Connexion au CRM</translation>
    </message>
    <message id="crm_login_description">
        <source>Enter your CRM credentials to access product data. Your credentials are stored securely on this device.</source>
        <translation>Saisissez vos identifiants CRM pour accéder aux données produit. Vos identifiants sont stockés de manière sécurisée sur cet appareil.</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="username_required">
        <source>Please enter your username</source>
        <translation>Veuillez saisir votre nom d'utilisateur</translation>
    </message>
    <message id="password_required">
        <source>Please enter your password</source>
        <translation>Veuillez saisir votre mot de passe</translation>
    </message>
    <message id="odoo_address_not_secure">
        <source>The Odoo address must start with https://</source>
        <translation>L'adresse d'Odoo doit commencer par https://</translation>
    </message>
    <message id="api_key">
        <source>API Key</source>
        <translation>Clé API</translation>
    </message>
    <message id="api_key_required">
        <source>Please enter your API key</source>
        <translation>Veuillez saisir votre clé API</translation>
    </message>
    <message id="odoo_api_key_help">
        <source>Make a key in Odoo under Preferences → Account Security → New API Key (it lasts at most three months). Your Odoo password is never asked for.</source>
        <translation>Créez une clé dans Odoo sous Préférences → Sécurité du compte → Nouvelle clé API (valable trois mois au plus). Votre mot de passe Odoo ne vous est jamais demandé.</translation>
    </message>
    <message id="odoo_password_help">
        <source>Odoo 13 and older have no API keys: this field takes your Odoo password.</source>
        <translation>Odoo 13 et les versions antérieures n'ont pas de clés API : ce champ reçoit votre mot de passe Odoo.</translation>
    </message>
    <message id="odoo_plain_http_title">
        <source>Unencrypted connection</source>
        <translation>Connexion non chiffrée</translation>
    </message>
    <message id="odoo_plain_http_question">
        <source>This Odoo address is not encrypted: your API key crosses your network in the clear. Connect anyway?</source>
        <translation>Cette adresse Odoo n'est pas chiffrée : votre clé API traverse votre réseau en clair. Se connecter quand même ?</translation>
    </message>
    <message id="connect_anyway">
        <source>Connect anyway</source>
        <translation>Se connecter quand même</translation>
    </message>
    <message id="odoo_plain_http_declined">
        <source>Nothing was sent: the connection to this Odoo address is not encrypted.</source>
        <translation>Rien n'a été envoyé : la connexion à cette adresse Odoo n'est pas chiffrée.</translation>
    </message>
    <message id="odoo_password_replaced">
        <source>Trovique now signs in to Odoo with an API key instead of your password. Make a key in Odoo and sign in again; your products stay here.</source>
        <translation>Trovique se connecte désormais à Odoo avec une clé API au lieu de votre mot de passe. Créez une clé dans Odoo et reconnectez-vous ; vos produits restent ici.</translation>
    </message>
    <message id="odoo_not_odoo">
        <source>{address} does not answer as an Odoo server. Check the Odoo address in your company's CRM settings.</source>
        <translation>{address} ne répond pas comme un serveur Odoo. Vérifiez l'adresse d'Odoo dans les paramètres CRM de votre entreprise.</translation>
    </message>
    <message id="odoo_unreachable">
        <source>Odoo at {address} could not be reached: {cause}</source>
        <translation>Impossible de joindre Odoo à l'adresse {address} : {cause}</translation>
    </message>
    <message id="odoo_server_error">
        <source>The Odoo server answered with an error (HTTP {status}). Please try again later.</source>
        <translation>Le serveur Odoo a répondu par une erreur (HTTP {status}). Veuillez réessayer plus tard.</translation>
    </message>
    <message id="odoo_key_refused">
        <source>Odoo refused the API key: it may have expired or been deleted. Make a new key in Odoo (Preferences → Account Security → New API Key) and sign in again.</source>
        <translation>Odoo a refusé la clé API : elle a peut-être expiré ou été supprimée. Créez une nouvelle clé dans Odoo (Préférences → Sécurité du compte → Nouvelle clé API) et reconnectez-vous.</translation>
    </message>
    <message id="odoo_login_refused">
        <source>Odoo refused this username and API key. Check both; the key may have expired.</source>
        <translation>Odoo a refusé ce nom d'utilisateur et cette clé API. Vérifiez les deux ; la clé a peut-être expiré.</translation>
    </message>
    <message id="odoo_password_refused">
        <source>Odoo refused this username and password.</source>
        <translation>Odoo a refusé ce nom d'utilisateur et ce mot de passe.</translation>
    </message>
    <message id="odoo_database_unknown">
        <source>The Odoo server has no database “{database}”. Check the database name in your company's CRM settings.</source>
        <translation>Le serveur Odoo n'a pas de base de données « {database} ». Vérifiez le nom de la base de données dans les paramètres CRM de votre entreprise.</translation>
    </message>
    <message id="odoo_access_denied">
        <source>Your Odoo user may not do this. Odoo says: {message}</source>
        <translation>Votre utilisateur Odoo n'a pas le droit de faire cela. Réponse d'Odoo : {message}</translation>
    </message>
    <message id="odoo_refused">
        <source>Odoo refused the request: {message}</source>
        <translation>Odoo a refusé la demande : {message}</translation>
    </message>
    <message id="odoo_bad_answer">
        <source>Odoo gave an answer that Trovique cannot read ({detail}).</source>
        <translation>Odoo a donné une réponse que Trovique ne sait pas lire ({detail}).</translation>
    </message>
    <message id="odoo_address_refused">
        <source>The Odoo address {address} is not encrypted: it must start with https://. Nothing was sent.</source>
        <translation>L'adresse d'Odoo {address} n'est pas chiffrée : elle doit commencer par https://. Rien n'a été envoyé.</translation>
    </message>
    <message id="odoo_plain_http_refused">
        <source>The Odoo address {address} is not encrypted, and connecting to it unencrypted was not allowed. Nothing was sent.</source>
        <translation>L'adresse d'Odoo {address} n'est pas chiffrée, et la connexion non chiffrée n'a pas été autorisée. Rien n'a été envoyé.</translation>
    </message>
    <message id="odoo_picture_too_large">
        <source>The picture has {megapixels} megapixels; Odoo takes at most 50. Please use a smaller picture.</source>
        <translation>L'image compte {megapixels} mégapixels ; Odoo en accepte 50 au plus. Veuillez utiliser une image plus petite.</translation>
    </message>
    <message id="odoo_not_signed_in">
        <source>Not signed in to Odoo. Sign in again to save.</source>
        <translation>Non connecté à Odoo. Reconnectez-vous pour enregistrer.</translation>
    </message>
    <message id="odoo_references_removed">
        <source>Odoo did not take the variants' references, so the product was removed from Odoo again: {cause}</source>
        <translation>Odoo n'a pas accepté les références des variantes, le produit a donc été retiré d'Odoo : {cause}</translation>
    </message>
    <message id="odoo_references_kept">
        <source>Odoo did not take the variants' references, and the product stays in Odoo without them: {cause}</source>
        <translation>Odoo n'a pas accepté les références des variantes, et le produit reste dans Odoo sans elles : {cause}</translation>
    </message>
    <message id="connect_to_crm">
        <source>Connect to CRM</source>
        <translation>Se connecter au CRM</translation>
    </message>
    <message id="shopify_login_description">
        <source>Connect with your Shopify staff account to access product data. You will be redirected to Shopify to authorize access.</source>
        <translation>Connectez-vous avec votre compte employé Shopify pour accéder aux données produit. Une redirection vers Shopify vous permettra d'autoriser l'accès.</translation>
    </message>
    <message id="connect_with_shopify">
        <source>Connect with Shopify</source>
        <translation>Se connecter avec Shopify</translation>
    </message>
    <message id="crm_not_configured">
        <source>CRM connection not configured. Please configure CRM in the Admin Portal.</source>
        <translation>Connexion au CRM non configurée. Veuillez configurer le CRM dans le portail d'administration.</translation>
    </message>
    <message id="shopify_store_not_configured">
        <source>Shopify store domain not configured</source>
        <translation>Domaine de la boutique Shopify non configuré</translation>
    </message>
    <message id="shopify_client_id_not_configured">
        <source>Shopify client ID not configured</source>
        <translation>Identifiant client Shopify non configuré</translation>
    </message>
    <message id="shopify_auth_failed">
        <source>Shopify authentication failed</source>
        <translation>L'authentification Shopify a échoué</translation>
    </message>
    <message id="shopify_missing_token">
        <source>Missing access token or shop domain</source>
        <translation>Jeton d'accès ou domaine de la boutique manquant</translation>
    </message>
    <message id="shopify_no_token">
        <source>The code exchange gave no access token</source>
        <translation>L'échange du code n'a donné aucun jeton d'accès</translation>
    </message>
    <message id="connecting">
        <source>Connecting...</source>
        <translation>Connexion en cours…</translation>
    </message>
    <message id="shopify_own_app_title">
        <source>Or with the store's own app</source>
        <translation>Ou avec l'application propre à la boutique</translation>
    </message>
    <message id="shopify_own_app_description">
        <source>If the store's app settings keep Trovique's app out, create an app for this store in Shopify's Dev Dashboard, install it on the store, and enter its Client ID and Client secret here. An Admin API access token made in the store's admin (shpat_…) works in place of the secret.</source>
        <translation>Si les réglages d'applications de la boutique refusent l'application de Trovique, créez une application pour cette boutique dans le Dev Dashboard de Shopify, installez-la sur la boutique et saisissez ici son ID client et son secret client. Un jeton d'accès Admin API créé dans l'administration de la boutique (shpat_…) peut remplacer le secret.</translation>
    </message>
    <message id="shopify_store_address">
        <source>Store address</source>
        <translation>Adresse de la boutique</translation>
    </message>
    <message id="shopify_client_id">
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message id="shopify_client_secret">
        <source>Client secret or access token</source>
        <translation>Secret client ou jeton d'accès</translation>
    </message>
    <message id="connect_with_own_app">
        <source>Connect with the store's app</source>
        <translation>Se connecter avec l'application de la boutique</translation>
    </message>
    <message id="shopify_forbidden">
        <source>The store refused this connection (its app settings or permissions). If its app settings keep Trovique's app out, connect with the store's own app instead.</source>
        <translation>La boutique a refusé cette connexion (réglages de ses applications ou autorisations). Si ses réglages refusent l'application de Trovique, connectez-vous plutôt avec l'application propre à la boutique.</translation>
    </message>
    <message id="shopify_throttled">
        <source>The store is busy with too many requests. Please try again in a moment.</source>
        <translation>La boutique reçoit trop de requêtes. Veuillez réessayer dans un instant.</translation>
    </message>
    <message id="shopify_rejected">
        <source>The store did not take the product: {message}</source>
        <translation>La boutique n'a pas accepté le produit : {message}</translation>
    </message>
    <message id="shopify_failed">
        <source>The store could not take the request: {message}</source>
        <translation>La boutique n'a pas pu traiter la requête : {message}</translation>
    </message>
    <message id="shopify_status">
        <source>The store answered with an error (HTTP {status}).</source>
        <translation>La boutique a répondu par une erreur (HTTP {status}).</translation>
    </message>
    <message id="shopify_status_message">
        <source>The store answered with an error (HTTP {status}): {message}</source>
        <translation>La boutique a répondu par une erreur (HTTP {status}) : {message}</translation>
    </message>
    <message id="shopify_no_answer">
        <source>The store did not answer: {message}</source>
        <translation>La boutique n'a pas répondu : {message}</translation>
    </message>
    <message id="no_answer_within">
        <source>No answer within {seconds} seconds</source>
        <translation>aucune réponse dans un délai de {seconds} s</translation>
    </message>
    <message id="shopify_too_many_options">
        <source>A Shopify product takes at most 3 attributes (its options): remove the others before saving.</source>
        <translation>Un produit Shopify accepte au plus 3 attributs (ses options) : supprimez les autres avant d'enregistrer.</translation>
    </message>
    <message id="shopify_too_many_variants">
        <source>These attributes make more combinations than a Shopify product takes (at most 2,048 variants): remove some values before saving.</source>
        <translation>Ces attributs forment plus de combinaisons qu'un produit Shopify n'en accepte (2 048 variantes au plus) : supprimez des valeurs avant d'enregistrer.</translation>
    </message>
    <message id="shopify_picture_refused">
        <source>The store did not take the picture: {message}</source>
        <translation>La boutique n'a pas accepté l'image : {message}</translation>
    </message>
    <message id="shopify_app_refused">
        <source>The store did not accept these app credentials: {message}</source>
        <translation>La boutique n'a pas accepté ces identifiants d'application : {message}</translation>
    </message>
    <message id="shopify_other_store">
        <source>{store} is not your company's store ({expected}): nothing was connected.</source>
        <translation>{store} n'est pas la boutique de votre entreprise ({expected}) : rien n'a été connecté.</translation>
    </message>
    <message id="shopify_redirect_not_secure">
        <source>Your company's Shopify settings name a redirect address that is not secure (https). Ask your administrator to correct it.</source>
        <translation>Les réglages Shopify de votre entreprise indiquent une adresse de redirection non sécurisée (https). Demandez à votre administrateur de la corriger.</translation>
    </message>
    <message id="update_banner_text">
        <source>A new version ({version}) is available. Please download the latest version from the website.</source>
        <translation>Une nouvelle version ({version}) est disponible. Veuillez télécharger la dernière version depuis le site web.</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message id="download_update">
        <source>Download Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message id="update_browser_opened">
        <source>A new version is available. Your browser should have opened the download page.</source>
        <translation>Une nouvelle version est disponible. La page de téléchargement devrait s'être ouverte dans votre navigateur.</translation>
    </message>
    <message id="update_copy_link">
        <source>A new version is available. Please copy the link below to download:</source>
        <translation>Une nouvelle version est disponible. Veuillez copier le lien ci-dessous pour la télécharger :</translation>
    </message>
    <message id="update_paste_in_browser">
        <source>If the webpage did not open, please copy this link and paste it in your browser.</source>
        <translation>Si la page web ne s'est pas ouverte, veuillez copier ce lien et le coller dans votre navigateur.</translation>
    </message>
    <message id="copy_link">
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message id="link_copied">
        <source>Link copied to clipboard</source>
        <translation>Lien copié dans le presse-papiers</translation>
    </message>
    <message id="tutorial_welcome_title">
        <source>Welcome to Trovique</source>
        <translation>Bienvenue dans Trovique</translation>
    </message>
    <message id="tutorial_welcome_desc">
        <source>To use the application, simply copy the data - text or images - you need to create your product. This data can come from anywhere: PDFs, Excel sheets, documents, webpages. Make sure the monitoring is running.</source>
        <translation>Pour utiliser l'application, copiez simplement les données (textes ou images) dont vous avez besoin pour créer votre produit. Ces données peuvent provenir de n'importe où : PDF, feuilles Excel, documents, pages web. Assurez-vous que la surveillance est activée.</translation>
    </message>
    <message id="tutorial_privacy_warning_title">
        <source>Privacy Warning</source>
        <translation>Avertissement de confidentialité</translation>
    </message>
    <message id="tutorial_privacy_warning_desc">
        <source>Be careful, everything you copy will be recorded here. Your sensitive data might become visible so pause the monitoring with this button.</source>
        <translation>Attention, tout ce que vous copiez sera enregistré ici. Vos données sensibles risquent d'apparaître : suspendez la surveillance à l'aide de ce bouton.</translation>
    </message>
    <message id="tutorial_clipboard_monitoring_title">
        <source>Clipboard Monitoring</source>
        <translation>Surveillance du presse-papiers</translation>
    </message>
    <message id="tutorial_clipboard_monitoring_desc">
        <source>Pause or resume clipboard monitoring. When active, copied text and images appear automatically in the panels.</source>
        <translation>Suspendez ou reprenez la surveillance du presse-papiers. Lorsqu'elle est active, les textes et images copiés apparaissent automatiquement dans les panneaux.</translation>
    </message>
    <message id="tutorial_url_extraction_title">
        <source>URL Product Extraction</source>
        <translation>Extraction de produits depuis une URL</translation>
    </message>
    <message id="tutorial_url_extraction_desc">
        <source>Copy a product URL from any website and Trovique will automatically try to extract product data (name, price, images, specifications). Note: This feature uses web scraping and results may be imprecise or incomplete depending on the website structure.</source>
        <translation>Copiez l'URL d'un produit depuis n'importe quel site web : Trovique tentera automatiquement d'extraire les données du produit (nom, prix, images, caractéristiques). Remarque : cette fonctionnalité repose sur l'extraction automatique de pages web (web scraping), et les résultats peuvent être imprécis ou incomplets selon la structure du site.</translation>
    </message>
    <message id="tutorial_clipboard_items_title">
        <source>Clipboard Items</source>
        <translation>Éléments du presse-papiers</translation>
    </message>
    <message id="tutorial_clipboard_items_desc">
        <source>Copied text appears here. Click an item to select it, then click a form field to paste automatically.</source>
        <translation>Le texte copié apparaît ici. Cliquez sur un élément pour le sélectionner, puis sur un champ du formulaire pour le coller automatiquement.</translation>
    </message>
    <message id="tutorial_product_list_title">
        <source>Product List</source>
        <translation>Liste des produits</translation>
    </message>
    <message id="tutorial_product_list_desc">
        <source>Your products appear here. Click any product card to edit it in the form panel.</source>
        <translation>Vos produits apparaissent ici. Cliquez sur la fiche d'un produit pour le modifier dans le panneau du formulaire.</translation>
    </message>
    <message id="tutorial_add_product_title">
        <source>Add New Product</source>
        <translation>Ajouter un nouveau produit</translation>
    </message>
    <message id="tutorial_add_product_desc">
        <source>Create a new product. The form on the right will be ready for input.</source>
        <translation>Créez un nouveau produit. Le formulaire de droite sera prêt pour la saisie.</translation>
    </message>
    <message id="tutorial_product_form_title">
        <source>Product Form</source>
        <translation>Formulaire produit</translation>
    </message>
    <message id="tutorial_product_form_desc">
        <source>Fill in product details here. Required fields are marked and must be completed before saving.</source>
        <translation>Renseignez ici les informations du produit. Les champs obligatoires sont signalés et doivent être remplis avant l'enregistrement.</translation>
    </message>
    <message id="tutorial_save_product_title">
        <source>Save Product</source>
        <translation>Enregistrer le produit</translation>
    </message>
    <message id="tutorial_save_product_desc">
        <source>Save the current product to your CRM. Ensure all required fields are filled.</source>
        <translation>Enregistrez le produit en cours dans votre CRM. Vérifiez que tous les champs obligatoires sont remplis.</translation>
    </message>
    <message id="tutorial_save_all_title">
        <source>Save All Products</source>
        <translation>Enregistrer tous les produits</translation>
    </message>
    <message id="tutorial_save_all_desc">
        <source>Save all products in your list to the CRM at once.</source>
        <translation>Enregistrez en une seule fois tous les produits de votre liste dans le CRM.</translation>
    </message>
    <message id="tutorial_help_title">
        <source>Need Help?</source>
        <translation>Besoin d'aide ?</translation>
    </message>
    <message id="tutorial_help_desc">
        <source>Click this button anytime to replay the tutorial. Happy cataloging!</source>
        <translation>Cliquez sur ce bouton à tout moment pour revoir le tutoriel. Bon catalogage !</translation>
    </message>
    <message id="tutorial_next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="tutorial_done">
        <source>Done</source>
        <translation>Terminer</translation>
    </message>
    <message id="tutorial_skip">
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message id="tutorial_i_understand">
        <source>I Understand</source>
        <translation>J'ai compris</translation>
    </message>
    <message id="tutorial_got_it">
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message id="how_can_we_help">
        <source>How can we help?</source>
        <translation>Comment pouvons-nous vous aider ?</translation>
    </message>
    <message id="help_subtitle">
        <source>Browse our frequently asked questions or create a support ticket.</source>
        <translation>Consultez nos questions fréquentes ou créez un ticket d'assistance.</translation>
    </message>
    <message id="my_tickets">
        <source>My Tickets</source>
        <translation>Mes tickets</translation>
    </message>
    <message id="still_need_help">
        <source>Still need help?</source>
        <translation>Toujours besoin d'aide ?</translation>
    </message>
    <message id="still_need_help_desc">
        <source>Create a support ticket and our team will get back to you.</source>
        <translation>Créez un ticket d'assistance et notre équipe vous répondra.</translation>
    </message>
    <message id="need_more_help">
        <source>Need more help?</source>
        <translation>Besoin d'aide supplémentaire ?</translation>
    </message>
    <message id="need_more_help_desc">
        <source>Contact your organization administrator for support.</source>
        <translation>Contactez l'administrateur de votre organisation pour obtenir de l'aide.</translation>
    </message>
    <message id="create_ticket">
        <source>Create Ticket</source>
        <translation>Créer un ticket</translation>
    </message>
    <message id="faq_getting_started">
        <source>Getting Started</source>
        <translation>Premiers pas</translation>
    </message>
    <message id="faq_how_connect_crm">
        <source>How do I connect my CRM?</source>
        <translation>Comment connecter mon CRM ?</translation>
    </message>
    <message id="faq_how_connect_crm_answer">
        <source>Go to the admin portal, navigate to CRM Connection, and enter your CRM credentials. We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</source>
        <translation>Rendez-vous sur le portail d'administration, ouvrez la section Connexion CRM et saisissez vos identifiants CRM. Nous prenons actuellement en charge Odoo (Community et Enterprise) et Shopify. D'autres intégrations arriveront prochainement.</translation>
    </message>
    <message id="faq_what_crm_supported">
        <source>What CRM systems are supported?</source>
        <translation>Quels CRM sont pris en charge ?</translation>
    </message>
    <message id="faq_what_crm_supported_answer">
        <source>We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</source>
        <translation>Nous prenons actuellement en charge Odoo (Community et Enterprise) et Shopify. D'autres intégrations arriveront prochainement.</translation>
    </message>
    <message id="faq_how_invite_team">
        <source>How do I invite team members?</source>
        <translation>Comment inviter des membres de mon équipe ?</translation>
    </message>
    <message id="faq_how_invite_team_answer">
        <source>In the back office ({website}), go to Users and click "Invite User". Enter their email address and they will receive an invitation to join your organization.</source>
        <translation>Dans le back-office ({website}), accédez à Utilisateurs et cliquez sur « Inviter un utilisateur ». Saisissez l'adresse e-mail de la personne : elle recevra une invitation à rejoindre votre organisation.</translation>
    </message>
    <message id="faq_crm_connection">
        <source>CRM Connection</source>
        <translation>Connexion CRM</translation>
    </message>
    <message id="faq_odoo_failed">
        <source>My Odoo connection failed - what should I check?</source>
        <translation>La connexion à Odoo a échoué : que dois-je vérifier ?</translation>
    </message>
    <message id="faq_odoo_failed_answer">
        <source>Verify that: 1) Your Odoo URL is correct and accessible, 2) Your database name matches exactly, 3) Your credentials are valid, 4) API access is enabled in Odoo.</source>
        <translation>Vérifiez que : 1) votre URL Odoo est correcte et accessible, 2) le nom de votre base de données correspond exactement, 3) vos identifiants sont valides, 4) l'accès à l'API est activé dans Odoo.</translation>
    </message>
    <message id="faq_odoo_database">
        <source>How do I find my Odoo database name?</source>
        <translation>Comment trouver le nom de ma base de données Odoo ?</translation>
    </message>
    <message id="faq_odoo_database_answer">
        <source>The database name appears in your Odoo URL after logging in, or you can find it in Settings &gt; Technical &gt; System Parameters.</source>
        <translation>Le nom de la base de données apparaît dans votre URL Odoo après la connexion ; vous pouvez aussi le trouver dans Paramètres &gt; Technique &gt; Paramètres système.</translation>
    </message>
    <message id="faq_multiple_crm">
        <source>Can I connect multiple CRMs?</source>
        <translation>Puis-je connecter plusieurs CRM ?</translation>
    </message>
    <message id="faq_multiple_crm_answer">
        <source>Currently, each organization connects to one primary CRM. Contact support if you need multi-CRM connectivity.</source>
        <translation>Actuellement, chaque organisation se connecte à un seul CRM principal. Contactez l'assistance si vous avez besoin d'une connexion multi-CRM.</translation>
    </message>
    <message id="faq_field_config">
        <source>Field Configuration</source>
        <translation>Configuration des champs</translation>
    </message>
    <message id="faq_reorder_fields">
        <source>How do I reorder product fields?</source>
        <translation>Comment réorganiser les champs produit ?</translation>
    </message>
    <message id="faq_reorder_fields_answer">
        <source>In the back office ({website}), go to Field Configuration. Drag and drop fields to change their order, or click on a field to edit its visibility and display settings.</source>
        <translation>Dans le back-office ({website}), accédez à Configuration des champs. Faites glisser les champs pour modifier leur ordre, ou cliquez sur un champ pour modifier sa visibilité et ses paramètres d'affichage.</translation>
    </message>
    <message id="faq_hide_fields">
        <source>Can I hide fields from the form?</source>
        <translation>Puis-je masquer des champs du formulaire ?</translation>
    </message>
    <message id="faq_hide_fields_answer">
        <source>Yes, in Field Configuration you can toggle visibility for each field. Hidden fields will not appear in the desktop app.</source>
        <translation>Oui, dans Configuration des champs, vous pouvez afficher ou masquer chaque champ. Les champs masqués n'apparaîtront pas dans l'application de bureau.</translation>
    </message>
    <message id="faq_fields_not_showing">
        <source>Why are my CRM fields not showing?</source>
        <translation>Pourquoi mes champs CRM ne s'affichent-ils pas ?</translation>
    </message>
    <message id="faq_fields_not_showing_answer">
        <source>Make sure to click "Sync Fields" in the back office after connecting your CRM. This fetches the latest field definitions from your CRM system.</source>
        <translation>Veillez à cliquer sur « Synchroniser les champs » dans le back-office après avoir connecté votre CRM. Cette action récupère les dernières définitions de champs de votre CRM.</translation>
    </message>
    <message id="faq_account">
        <source>Account Management</source>
        <translation>Gestion du compte</translation>
    </message>
    <message id="faq_change_password">
        <source>How do I change my password?</source>
        <translation>Comment changer mon mot de passe ?</translation>
    </message>
    <message id="faq_change_password_answer">
        <source>Go to Settings in the back office ({website}) and select "Change Password". You will need to enter your current password to set a new one.</source>
        <translation>Accédez aux Paramètres du back-office ({website}) et sélectionnez « Changer le mot de passe ». Vous devrez saisir votre mot de passe actuel pour en définir un nouveau.</translation>
    </message>
    <message id="faq_update_company">
        <source>How do I update my company name?</source>
        <translation>Comment modifier le nom de mon entreprise ?</translation>
    </message>
    <message id="faq_update_company_answer">
        <source>In Settings, you can edit your organization display name. This change will be reflected across all team members.</source>
        <translation>Dans les Paramètres, vous pouvez modifier le nom d'affichage de votre organisation. Cette modification s'appliquera à tous les membres de l'équipe.</translation>
    </message>
    <message id="faq_delete_account">
        <source>How do I delete my account?</source>
        <translation>Comment supprimer mon compte ?</translation>
    </message>
    <message id="faq_delete_account_answer">
        <source>Contact support to request account deletion. For regular users, this removes only your personal account from the organization. If you are an admin and want to delete the entire organization, please specify that in your request.</source>
        <translation>Contactez l'assistance pour demander la suppression de votre compte. Pour les utilisateurs standard, seul votre compte personnel est retiré de l'organisation. Si vous êtes administrateur et souhaitez supprimer l'ensemble de l'organisation, veuillez le préciser dans votre demande.</translation>
    </message>
    <message id="my_support_tickets">
        <source>My Support Tickets</source>
        <translation>Mes tickets d'assistance</translation>
    </message>
    <message id="new_ticket">
        <source>New Ticket</source>
        <translation>Nouveau ticket</translation>
    </message>
    <message id="filter">
        <source>Filter:</source>
        <translation>Filtre :</translation>
    </message>
    <message id="filter_all">
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message id="filter_open">
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message id="filter_in_progress">
        <source>In Progress</source>
        <translation>En cours</translation>
    </message>
    <message id="filter_awaiting_reply">
        <source>Awaiting Reply</source>
        <translation>En attente de réponse</translation>
    </message>
    <message id="filter_resolved">
        <source>Resolved</source>
        <translation>Résolu</translation>
    </message>
    <message id="ticket_status_closed">
        <source>Closed</source>
        <translation>Fermé</translation>
    </message>
    <message id="ticket_category_general">
        <source>General Question</source>
        <translation>Question générale</translation>
    </message>
    <message id="ticket_category_technical">
        <source>Technical Issue</source>
        <translation>Problème technique</translation>
    </message>
    <message id="ticket_category_billing">
        <source>Billing</source>
        <translation>Facturation</translation>
    </message>
    <message id="ticket_category_feature_request">
        <source>Feature Request</source>
        <translation>Suggestion de fonctionnalité</translation>
    </message>
    <message id="ticket_category_bug_report">
        <source>Bug Report</source>
        <translation>Signalement de bug</translation>
    </message>
    <message id="ticket_priority_low">
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message id="ticket_priority_medium">
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message id="ticket_priority_high">
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message id="no_tickets_filter">
        <source>No tickets match this filter</source>
        <translation>Aucun ticket ne correspond à ce filtre</translation>
    </message>
    <message id="no_tickets_yet">
        <source>No support tickets yet</source>
        <translation>Aucun ticket d'assistance pour le moment</translation>
    </message>
    <message id="no_tickets_desc">
        <source>Create a ticket when you need help</source>
        <translation>Créez un ticket lorsque vous avez besoin d'aide</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="reply_needed">
        <source>Reply needed</source>
        <translation>Réponse requise</translation>
    </message>
    <message id="failed_load_tickets">
        <source>Failed to load tickets</source>
        <translation>Impossible de charger les tickets</translation>
    </message>
    <message id="ticket_number">
        <source>Ticket #{number}</source>
        <translation>Ticket n° {number}</translation>
    </message>
    <message id="ticket_number_short">
        <source>#{number}</source>
        <translation>n° {number}</translation>
    </message>
    <message id="ticket_details">
        <source>Ticket Details</source>
        <translation>Détails du ticket</translation>
    </message>
    <message id="created">
        <source>Created {date} {time}</source>
        <translation>Créé le {date} à {time}</translation>
    </message>
    <message id="created_today_at">
        <source>Created Today at {time}</source>
        <translation>Créé aujourd'hui à {time}</translation>
    </message>
    <message id="created_yesterday_at">
        <source>Created Yesterday at {time}</source>
        <translation>Créé hier à {time}</translation>
    </message>
    <message id="support_label">
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message id="you_label">
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message id="type_reply">
        <source>Type your reply...</source>
        <translation>Saisissez votre réponse…</translation>
    </message>
    <message id="send">
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message id="sending">
        <source>Sending...</source>
        <translation>Envoi en cours…</translation>
    </message>
    <message id="ticket_closed_message">
        <source>This ticket is closed and cannot receive replies</source>
        <translation>Ce ticket est fermé et ne peut plus recevoir de réponses</translation>
    </message>
    <message id="reply_sent">
        <source>Reply sent successfully</source>
        <translation>Réponse envoyée</translation>
    </message>
    <message id="failed_send_reply">
        <source>Failed to send reply</source>
        <translation>Impossible d'envoyer la réponse</translation>
    </message>
    <message id="ticket_not_found">
        <source>Ticket not found</source>
        <translation>Ticket introuvable</translation>
    </message>
    <message id="failed_load_ticket">
        <source>Failed to load ticket</source>
        <translation>Impossible de charger le ticket</translation>
    </message>
    <message id="today_at">
        <source>Today at {time}</source>
        <translation>Aujourd'hui à {time}</translation>
    </message>
    <message id="yesterday_at">
        <source>Yesterday at {time}</source>
        <translation>Hier à {time}</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message id="age_minutes">
        <source>{count}m ago</source>
        <translation>il y a {count} min</translation>
    </message>
    <message id="age_hours">
        <source>{count}h ago</source>
        <translation>il y a {count} h</translation>
    </message>
    <message id="age_days" numerus="yes">
        <source>{count}d ago</source>
        <translation>
            <numerusform>il y a {count} jour</numerusform>
            <numerusform>il y a {count} jours</numerusform>
        </translation>
    </message>
    <message id="create_support_ticket">
        <source>Create Support Ticket</source>
        <translation>Créer un ticket d'assistance</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message id="subject">
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message id="subject_hint">
        <source>Brief summary of your issue</source>
        <translation>Bref résumé de votre problème</translation>
    </message>
    <message id="subject_required">
        <source>Please enter a subject</source>
        <translation>Veuillez saisir un objet</translation>
    </message>
    <message id="subject_min_length">
        <source>Subject must be at least 5 characters</source>
        <translation>L'objet doit contenir au moins 5 caractères</translation>
    </message>
    <message id="subject_max_length">
        <source>Subject must be {max} characters or less</source>
        <translation>L'objet ne doit pas dépasser {max} caractères</translation>
    </message>
    <message id="message">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="message_hint">
        <source>Describe your issue in detail...</source>
        <translation>Décrivez votre problème en détail…</translation>
    </message>
    <message id="message_required">
        <source>Please enter a message</source>
        <translation>Veuillez saisir un message</translation>
    </message>
    <message id="message_min_length">
        <source>Message must be at least 20 characters</source>
        <translation>Le message doit contenir au moins 20 caractères</translation>
    </message>
    <message id="ticket_created">
        <source>Support ticket created successfully</source>
        <translation>Ticket d'assistance créé</translation>
    </message>
    <message id="ticket_create_failed">
        <source>Failed to create ticket. Please try again.</source>
        <translation>Impossible de créer le ticket. Veuillez réessayer.</translation>
    </message>
    <message id="clipboard_paused">
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message id="clipboard_paused_tip">
        <source>Nothing you copy is recorded until you resume.</source>
        <translation>Rien de ce que vous copiez n'est enregistré tant que vous ne reprenez pas.</translation>
    </message>
    <message id="include_fetched_pages" numerus="yes">
        <source>Include {count} pages fetched already</source>
        <translation>
            <numerusform>Inclure {count} page déjà récupérée</numerusform>
            <numerusform>Inclure les {count} pages déjà récupérées</numerusform>
        </translation>
    </message>
    <message id="copy_board_cleared">
        <source>Copy board cleared</source>
        <translation>Éléments copiés effacés</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="products_cleared">
        <source>All products were cleared</source>
        <translation>Tous les produits ont été effacés</translation>
    </message>
    <message id="product_removed">
        <source>“{name}” was removed from the list</source>
        <translation>« {name} » a été retiré de la liste</translation>
    </message>
    <message id="page_fetched">
        <source>Fetched</source>
        <translation>Récupérée</translation>
    </message>
    <message id="page_saved_service">
        <source>Saved to the Trovique service</source>
        <translation>Enregistré dans le service Trovique</translation>
    </message>
    <message id="page_saved_odoo">
        <source>Saved to Odoo</source>
        <translation>Enregistré dans Odoo</translation>
    </message>
    <message id="page_saved_shopify">
        <source>Saved to Shopify</source>
        <translation>Enregistré dans Shopify</translation>
    </message>
    <message id="fetch_again_title">
        <source>Page fetched already</source>
        <translation>Page déjà récupérée</translation>
    </message>
    <message id="fetch_again_message">
        <source>A product was made from {address} in this session already. Fetch the page again into a new product?</source>
        <translation>Un produit a déjà été créé à partir de {address} pendant cette session. Récupérer de nouveau la page dans un nouveau produit ?</translation>
    </message>
    <message id="fetch_again">
        <source>Fetch again</source>
        <translation>Récupérer de nouveau</translation>
    </message>
    <message id="duplicate_saved_same_sku">
        <source>“{existing}” with the SKU {sku} was saved from this computer on {date}. Save “{product}” again as a new product?</source>
        <translation>« {existing} », de référence {sku}, a été enregistré depuis cet ordinateur le {date}. Enregistrer de nouveau « {product} » comme nouveau produit ?</translation>
    </message>
    <message id="duplicate_saved_same_page">
        <source>“{existing}” was saved from the same page on {date}. Save “{product}” again as a new product?</source>
        <translation>« {existing} » a été enregistré à partir de la même page le {date}. Enregistrer de nouveau « {product} » comme nouveau produit ?</translation>
    </message>
    <message id="duplicate_saved_same_name">
        <source>A product named “{existing}” was saved from this computer on {date}. Save “{product}” again as a new product?</source>
        <translation>Un produit nommé « {existing} » a été enregistré depuis cet ordinateur le {date}. Enregistrer de nouveau « {product} » comme nouveau produit ?</translation>
    </message>
    <message id="remove_attribute_named">
        <source>Remove attribute {name}</source>
        <translation>Supprimer l'attribut {name}</translation>
    </message>
    <message id="page_fetched_no_data">
        <source>No product data on this page</source>
        <translation>Aucune donnée produit sur cette page</translation>
    </message>
    <message id="clear_field_named">
        <source>Clear {name}</source>
        <translation>Effacer « {name} »</translation>
    </message>
    <message id="fetch_step_page">
        <source>Download the page</source>
        <translation>Télécharger la page</translation>
    </message>
    <message id="fetch_step_models">
        <source>Ask the language models</source>
        <translation>Interroger les modèles de langage</translation>
    </message>
    <message id="fetch_step_model_named">
        <source>Ask {model}</source>
        <translation>Interroger {model}</translation>
    </message>
    <message id="fetch_step_no_models">
        <source>No language model set up</source>
        <translation>Aucun modèle de langage configuré</translation>
    </message>
    <message id="fetch_step_rules">
        <source>Read the product by the rules</source>
        <translation>Lire le produit selon les règles</translation>
    </message>
    <message id="saving_to_service">
        <source>Saving to Trovique</source>
        <translation>Enregistrement dans Trovique</translation>
    </message>
    <message id="saving_to_odoo">
        <source>Saving to Odoo · {database}</source>
        <translation>Enregistrement dans Odoo · {database}</translation>
    </message>
    <message id="saving_to_shopify">
        <source>Saving to the Shopify store {store}</source>
        <translation>Enregistrement dans la boutique Shopify {store}</translation>
    </message>
    <message id="product_saved">
        <source>Product saved successfully</source>
        <translation>Produit enregistré</translation>
    </message>
    <message id="product_saved_to_service">
        <source>Saved to Trovique</source>
        <translation>Enregistré dans Trovique</translation>
    </message>
    <message id="product_saved_to_odoo">
        <source>Saved to Odoo · {database}</source>
        <translation>Enregistré dans Odoo · {database}</translation>
    </message>
    <message id="product_saved_to_shopify">
        <source>Saved to the Shopify store {store}</source>
        <translation>Enregistré dans la boutique Shopify {store}</translation>
    </message>
    <message id="open_in_odoo">
        <source>Open in Odoo</source>
        <translation>Ouvrir dans Odoo</translation>
    </message>
    <message id="open_in_shopify">
        <source>Open in Shopify</source>
        <translation>Ouvrir dans Shopify</translation>
    </message>
    <message id="open_page">
        <source>Open page</source>
        <translation>Ouvrir la page</translation>
    </message>
    <message id="open_page_named">
        <source>Open {name} in the browser</source>
        <translation>Ouvrir {name} dans le navigateur</translation>
    </message>
    <message id="picture_box_tip">
        <source>Click to put in the picture picked in the clipboard, or to see this one at full size; a picture dropped here goes in too</source>
        <translation>Cliquez pour insérer l’image choisie dans le presse-papiers, ou pour voir celle-ci en taille réelle ; une image déposée ici est insérée aussi</translation>
    </message>
    <message id="picture_strip_empty">
        <source>Copy a picture in any program, or drop one here</source>
        <translation>Copiez une image dans n’importe quel programme, ou déposez-la ici</translation>
    </message>
    <message id="read_only_field_tip">
        <source>Optional fields are filled from the product page when it is fetched; they cannot be typed in</source>
        <translation>Les champs facultatifs sont remplis à partir de la page du produit lors de sa récupération et ne peuvent pas être saisis</translation>
    </message>
    <message id="view_full_size">
        <source>View full size</source>
        <translation>Voir en taille réelle</translation>
    </message>
    <message id="tooltip_with_keys">
        <source>{tip} ({keys})</source>
        <translation>{tip} ({keys})</translation>
    </message>
    <message id="keyboard_shortcuts">
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message id="shortcut_clip">
        <source>Save the product (Clip)</source>
        <translation>Enregistrer le produit (Clip)</translation>
    </message>
    <message id="shortcut_clip_all">
        <source>Save all products (Clip All)</source>
        <translation>Enregistrer tous les produits (Clip All)</translation>
    </message>
    <message id="shortcut_fetch">
        <source>Fetch the page address picked in the clipboard, else the newest one</source>
        <translation>Récupérer l’adresse de page choisie dans le presse-papiers, sinon la plus récente</translation>
    </message>
    <message id="shortcut_add_product">
        <source>Add a product</source>
        <translation>Ajouter un produit</translation>
    </message>
    <message id="shortcut_find_field">
        <source>Find a field</source>
        <translation>Rechercher un champ</translation>
    </message>
    <message id="shortcut_pause_clipboard">
        <source>Pause or resume the clipboard</source>
        <translation>Suspendre ou reprendre le presse-papiers</translation>
    </message>
    <message id="shortcut_help">
        <source>Open the help</source>
        <translation>Ouvrir l’aide</translation>
    </message>
    <message id="search_clipboard">
        <source>Search the clipboard</source>
        <translation>Rechercher dans le presse-papiers</translation>
    </message>
    <message id="clipboard_empty">
        <source>Copy a product page's address in any program</source>
        <translation>Copiez l’adresse d’une page produit dans n’importe quel programme</translation>
    </message>
    <message id="clipboard_no_match">
        <source>No entry holds {query}</source>
        <translation>Aucune entrée ne contient {query}</translation>
    </message>
    <message id="status_connected">
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message id="status_not_connected">
        <source>Not signed in yet: sign in to save there</source>
        <translation>Pas encore connecté : connectez-vous pour y enregistrer</translation>
    </message>
    <message id="status_clipboard_paused">
        <source>Clipboard paused</source>
        <translation>Presse-papiers suspendu</translation>
    </message>
    <message id="connected_to_service">
        <source>Connected to Trovique</source>
        <translation>Connecté à Trovique</translation>
    </message>
    <message id="connected_to_odoo">
        <source>Connected to Odoo · {database}</source>
        <translation>Connecté à Odoo · {database}</translation>
    </message>
    <message id="connected_to_shopify">
        <source>Connected to the Shopify store {store}</source>
        <translation>Connecté à la boutique Shopify {store}</translation>
    </message>
    <message id="open_product_page">
        <source>Open the page this product came from</source>
        <translation>Ouvrir la page d’où vient ce produit</translation>
    </message>
    <message id="save_to_service_instead">
        <source>Save to Trovique instead</source>
        <translation>Enregistrer plutôt dans Trovique</translation>
    </message>
</context>
</TS>
