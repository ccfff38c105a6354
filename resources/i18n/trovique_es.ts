<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="app_name">
        <source>Trovique</source>
        <translation>Trovique</translation>
    </message>
    <message id="app_subtitle">
        <source>Multi-CRM Product Management</source>
        <translation>Gestión de productos multi-CRM</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Operación correcta</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Cargando…</translation>
    </message>
    <message id="loading_app">
        <source>Loading Trovique...</source>
        <translation>Cargando Trovique…</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="english">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="french">
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message id="german">
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message id="spanish">
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message id="polish">
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="choose_theme">
        <source>Choose Theme</source>
        <translation>Elegir tema</translation>
    </message>
    <message id="theme_ocean">
        <source>Ocean</source>
        <translation>Océano</translation>
    </message>
    <message id="theme_ocean_description">
        <source>Calm cyan tones</source>
        <translation>Tonos cian serenos</translation>
    </message>
    <message id="theme_sage">
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message id="theme_sage_description">
        <source>Soft green tones</source>
        <translation>Tonos verdes suaves</translation>
    </message>
    <message id="theme_mocha">
        <source>Mocha</source>
        <translation>Moca</translation>
    </message>
    <message id="theme_mocha_description">
        <source>Warm brown tones</source>
        <translation>Tonos marrones cálidos</translation>
    </message>
    <message id="theme_slate">
        <source>Slate</source>
        <translation>Pizarra</translation>
    </message>
    <message id="theme_slate_description">
        <source>Neutral gray tones</source>
        <translation>Tonos grises neutros</translation>
    </message>
    <message id="theme_rose">
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message id="theme_rose_description">
        <source>Soft pink tones</source>
        <translation>Tonos rosas suaves</translation>
    </message>
    <message id="theme_amethyst">
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message id="theme_amethyst_description">
        <source>Rich purple tones</source>
        <translation>Tonos morados intensos</translation>
    </message>
    <message id="theme_midnight">
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message id="theme_midnight_description">
        <source>Easy on the eyes</source>
        <translation>Descansa la vista</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="about_legal">
        <source>© 2026 Trovique. All rights reserved.</source>
        <translation>© 2026 Trovique. Todos los derechos reservados.</translation>
    </message>
    <message id="version">
        <source>Version {version}</source>
        <translation>Versión {version}</translation>
    </message>
    <message id="session_expired">
        <source>Session Expired</source>
        <translation>Sesión expirada</translation>
    </message>
    <message id="session_expired_message">
        <source>Your session has expired. Please log in again.</source>
        <translation>Su sesión ha expirado. Vuelva a iniciar sesión.</translation>
    </message>
    <message id="error_server">
        <source>Server error. Please try again later.</source>
        <translation>Error del servidor. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message id="error_invalid_request">
        <source>Invalid request. Please check your input.</source>
        <translation>Solicitud no válida. Revise los datos introducidos.</translation>
    </message>
    <message id="error_invalid_credentials">
        <source>Invalid email or password. Please try again.</source>
        <translation>Correo electrónico o contraseña no válidos. Inténtelo de nuevo.</translation>
    </message>
    <message id="error_access_denied">
        <source>Access denied. You don't have permission.</source>
        <translation>Acceso denegado. No tiene los permisos necesarios.</translation>
    </message>
    <message id="error_not_found">
        <source>Service not found. Please try again later.</source>
        <translation>No se ha encontrado el servicio. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message id="error_check_input">
        <source>Please check your input and try again.</source>
        <translation>Revise los datos introducidos e inténtelo de nuevo.</translation>
    </message>
    <message id="error_too_many_attempts">
        <source>Too many attempts. Please wait a moment.</source>
        <translation>Demasiados intentos. Espere un momento.</translation>
    </message>
    <message id="error_timeout">
        <source>Connection timed out. Please check your internet.</source>
        <translation>Se ha agotado el tiempo de espera de la conexión. Compruebe su conexión a Internet.</translation>
    </message>
    <message id="error_certificate">
        <source>Security certificate error.</source>
        <translation>Error en el certificado de seguridad.</translation>
    </message>
    <message id="error_bad_response">
        <source>Invalid response from server.</source>
        <translation>Respuesta no válida del servidor.</translation>
    </message>
    <message id="error_cancelled">
        <source>Request was cancelled.</source>
        <translation>Se ha cancelado la solicitud.</translation>
    </message>
    <message id="error_no_connection">
        <source>Unable to connect. Please check your internet.</source>
        <translation>No se puede conectar. Compruebe su conexión a Internet.</translation>
    </message>
    <message id="error_connection">
        <source>Connection error. Please try again.</source>
        <translation>Error de conexión. Inténtelo de nuevo.</translation>
    </message>
    <message id="error_unexpected">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Se ha producido un error inesperado. Inténtelo de nuevo.</translation>
    </message>
    <message id="user_info_timed_out">
        <source>User info request timed out</source>
        <translation>Se ha agotado el tiempo de espera de la solicitud de datos del usuario</translation>
    </message>
    <message id="crm_connection_timed_out">
        <source>CRM connection info request timed out</source>
        <translation>Se ha agotado el tiempo de espera de la solicitud de datos de conexión del CRM</translation>
    </message>
    <message id="field_schema_timed_out">
        <source>Field schema request timed out</source>
        <translation>Se ha agotado el tiempo de espera de la solicitud del esquema de campos</translation>
    </message>
    <message id="keychain_not_available">
        <source>The system keychain is not available ({error}). Trovique keeps your session and CRM credentials only there: unlock or start your keychain and try again.</source>
        <translation>El llavero del sistema no está disponible ({error}). Trovique guarda su sesión y sus credenciales del CRM solo allí: desbloquee o inicie su llavero e inténtelo de nuevo.</translation>
    </message>
    <message id="login">
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="logout">
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="sign_in_with_email">
        <source>Sign in with Email</source>
        <translation>Iniciar sesión con correo electrónico</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>Registrarse</translation>
    </message>
    <message id="back_to_oauth">
        <source>Back to OAuth</source>
        <translation>Volver a OAuth</translation>
    </message>
    <message id="full_name">
        <source>Full Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message id="please_enter_email">
        <source>Please enter your email</source>
        <translation>Escriba su correo electrónico</translation>
    </message>
    <message id="please_enter_valid_email">
        <source>Please enter a valid email</source>
        <translation>Escriba un correo electrónico válido</translation>
    </message>
    <message id="please_enter_password">
        <source>Please enter your password</source>
        <translation>Escriba su contraseña</translation>
    </message>
    <message id="show_password">
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message id="hide_password">
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message id="please_enter_name">
        <source>Please enter your name</source>
        <translation>Escriba su nombre</translation>
    </message>
    <message id="password_min_length">
        <source>Password must be at least 8 characters</source>
        <translation>La contraseña debe tener al menos 8 caracteres</translation>
    </message>
    <message id="no_oauth_providers">
        <source>No OAuth providers configured</source>
        <translation>No hay proveedores OAuth configurados</translation>
    </message>
    <message id="use_email_password">
        <source>Please use email/password authentication</source>
        <translation>Utilice la autenticación con correo electrónico y contraseña</translation>
    </message>
    <message id="sign_in_with">
        <source>Sign in with {provider}</source>
        <translation>Iniciar sesión con {provider}</translation>
    </message>
    <message id="or_sign_in_with">
        <source>Or sign in with</source>
        <translation>O inicie sesión con</translation>
    </message>
    <message id="or_register_with">
        <source>Or register with</source>
        <translation>O regístrese con</translation>
    </message>
    <message id="register_with">
        <source>Register with {provider}</source>
        <translation>Registrarse con {provider}</translation>
    </message>
    <message id="error_loading_providers">
        <source>Error loading providers</source>
        <translation>Error al cargar los proveedores</translation>
    </message>
    <message id="no_oauth_providers_configured">
        <source>No OAuth providers configured</source>
        <translation>No hay proveedores OAuth configurados</translation>
    </message>
    <message id="please_use_email_password">
        <source>Please use email/password authentication</source>
        <translation>Utilice la autenticación con correo electrónico y contraseña</translation>
    </message>
    <message id="sign_in_with_provider">
        <source>Sign in with {provider}</source>
        <translation>Iniciar sesión con {provider}</translation>
    </message>
    <message id="register_mode">
        <source>Register</source>
        <translation>Registrarse</translation>
    </message>
    <message id="sign_in_mode">
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="remember_me">
        <source>Remember me for 30 days</source>
        <translation>Recordarme durante 30 días</translation>
    </message>
    <message id="auth_failed">
        <source>Authentication failed</source>
        <translation>Error de autenticación</translation>
    </message>
    <message id="auth_cancelled">
        <source>Authentication cancelled</source>
        <translation>Autenticación cancelada</translation>
    </message>
    <message id="oauth_no_code">
        <source>No authorization code received</source>
        <translation>No se ha recibido ningún código de autorización</translation>
    </message>
    <message id="oauth_state_mismatch">
        <source>State mismatch - possible CSRF attack</source>
        <translation>El estado no coincide: posible ataque CSRF</translation>
    </message>
    <message id="oauth_no_account">
        <source>No account found for {email}. Please register first, then sign in with {provider}.</source>
        <translation>No se ha encontrado ninguna cuenta para {email}. Regístrese primero y después inicie sesión con {provider}.</translation>
    </message>
    <message id="sign_in_cancelled">
        <source>The sign-in was cancelled</source>
        <translation>Se ha cancelado el inicio de sesión</translation>
    </message>
    <message id="sign_in_ended">
        <source>The sign-in was cancelled: the program ends</source>
        <translation>Se ha cancelado el inicio de sesión: el programa se cierra</translation>
    </message>
    <message id="sign_in_timed_out">
        <source>The sign-in timed out in the browser</source>
        <translation>Se ha agotado el tiempo para iniciar sesión en el navegador</translation>
    </message>
    <message id="sign_in_window_failed">
        <source>The sign-in window could not be opened</source>
        <translation>No se ha podido abrir la ventana de inicio de sesión</translation>
    </message>
    <message id="sign_in_no_browser">
        <source>No web browser could be opened for the sign-in</source>
        <translation>No se ha podido abrir ningún navegador web para iniciar sesión</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message id="please_confirm_password">
        <source>Please confirm your password</source>
        <translation>Confirme su contraseña</translation>
    </message>
    <message id="passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message id="email_already_registered">
        <source>This email is already registered.</source>
        <translation>Este correo electrónico ya está registrado.</translation>
    </message>
    <message id="email_or_password_incorrect">
        <source>Email or password incorrect.</source>
        <translation>Correo electrónico o contraseña incorrectos.</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message id="password_min_12_chars">
        <source>Password must be at least 12 characters long</source>
        <translation>La contraseña debe tener al menos 12 caracteres</translation>
    </message>
    <message id="password_too_common">
        <source>This password is too common. Please choose a more unique password.</source>
        <translation>Esta contraseña es demasiado común. Elija una contraseña menos predecible.</translation>
    </message>
    <message id="password_repeating_chars">
        <source>Password cannot have more than 2 identical characters in a row</source>
        <translation>La contraseña no puede tener más de 2 caracteres idénticos seguidos</translation>
    </message>
    <message id="password_sequential_numbers">
        <source>Password cannot contain 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232)</source>
        <translation>La contraseña no puede contener 4 dígitos seguidos en los que cada uno se diferencie en 1 del anterior (por ejemplo, 1234, 4321 o 1232)</translation>
    </message>
    <message id="password_requirements">
        <source>Password must be at least 12 characters long, with no more than 2 identical characters in a row and no 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232).</source>
        <translation>La contraseña debe tener al menos 12 caracteres, sin más de 2 caracteres idénticos seguidos ni 4 dígitos seguidos en los que cada uno se diferencie en 1 del anterior (por ejemplo, 1234, 4321 o 1232).</translation>
    </message>
    <message id="two_factor_title">
        <source>Two-Factor Authentication</source>
        <translation>Autenticación de dos factores</translation>
    </message>
    <message id="two_factor_enter_code">
        <source>Verification Code</source>
        <translation>Código de verificación</translation>
    </message>
    <message id="two_factor_enter_authenticator">
        <source>Enter the code from your authenticator app</source>
        <translation>Escriba el código de su aplicación de autenticación</translation>
    </message>
    <message id="two_factor_code_sent">
        <source>A verification code has been sent to your email</source>
        <translation>Se ha enviado un código de verificación a su correo electrónico</translation>
    </message>
    <message id="two_factor_verify">
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message id="two_factor_invalid_code">
        <source>Invalid verification code. Please try again.</source>
        <translation>Código de verificación no válido. Inténtelo de nuevo.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message id="two_factor_back_to_login">
        <source>Back to Login</source>
        <translation>Volver al inicio de sesión</translation>
    </message>
    <message id="data_processing_consent">
        <source>Data Processing Consent</source>
        <translation>Consentimiento para el tratamiento de datos</translation>
    </message>
    <message id="technical_required">
        <source>Technical (Required)</source>
        <translation>Técnico (obligatorio)</translation>
    </message>
    <message id="technical_description">
        <source>Essential data processing for the service to function.</source>
        <translation>Tratamiento de datos imprescindible para el funcionamiento del servicio.</translation>
    </message>
    <message id="analytics_optional">
        <source>Analytics (Optional)</source>
        <translation>Analítica (opcional)</translation>
    </message>
    <message id="analytics_description">
        <source>Anonymized usage data to improve the app.</source>
        <translation>Datos de uso anonimizados para mejorar la aplicación.</translation>
    </message>
    <message id="marketing_optional">
        <source>Marketing (Optional)</source>
        <translation>Marketing (opcional)</translation>
    </message>
    <message id="marketing_description">
        <source>Receive product updates and promotional communications.</source>
        <translation>Reciba novedades del producto y comunicaciones promocionales.</translation>
    </message>
    <message id="consent_dialog_title">
        <source>Data Preferences</source>
        <translation>Preferencias de datos</translation>
    </message>
    <message id="consent_dialog_description">
        <source>Please review and confirm your data processing preferences. You can change these at any time in Settings.</source>
        <translation>Revise y confirme sus preferencias de tratamiento de datos. Puede cambiarlas en cualquier momento en Configuración.</translation>
    </message>
    <message id="consent_technical_description">
        <source>Required for login, security, and app functionality.</source>
        <translation>Necesario para el inicio de sesión, la seguridad y el funcionamiento de la aplicación.</translation>
    </message>
    <message id="consent_analytics_description">
        <source>Usage data helps us improve features and fix bugs.</source>
        <translation>Los datos de uso nos ayudan a mejorar las funciones y a corregir errores.</translation>
    </message>
    <message id="consent_marketing_description">
        <source>Product updates, tips, and promotional offers.</source>
        <translation>Novedades del producto, consejos y ofertas promocionales.</translation>
    </message>
    <message id="consent_save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="manage_consent">
        <source>Data Preferences</source>
        <translation>Preferencias de datos</translation>
    </message>
    <message id="products">
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message id="current_product">
        <source>Current product</source>
        <translation>Producto actual</translation>
    </message>
    <message id="untitled_product">
        <source>Untitled</source>
        <translation>Sin nombre</translation>
    </message>
    <message id="remove_product">
        <source>Remove product</source>
        <translation>Quitar el producto</translation>
    </message>
    <message id="remove_product_named">
        <source>Remove product {name}</source>
        <translation>Quitar el producto {name}</translation>
    </message>
    <message id="search_products">
        <source>Search products...</source>
        <translation>Buscar productos…</translation>
    </message>
    <message id="create_product">
        <source>Create Product</source>
        <translation>Crear producto</translation>
    </message>
    <message id="update_product">
        <source>Update Product</source>
        <translation>Actualizar producto</translation>
    </message>
    <message id="delete_product">
        <source>Delete Product</source>
        <translation>Eliminar producto</translation>
    </message>
    <message id="product_name">
        <source>Product Name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message id="product_category">
        <source>Product Category</source>
        <translation>Categoría del producto</translation>
    </message>
    <message id="sales_price">
        <source>Sales Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message id="product_type">
        <source>Product Type</source>
        <translation>Tipo de producto</translation>
    </message>
    <message id="brand">
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message id="modify">
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message id="add_product">
        <source>Add Product</source>
        <translation>Añadir producto</translation>
    </message>
    <message id="general_info">
        <source>General Information</source>
        <translation>Información general</translation>
    </message>
    <message id="attributes">
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message id="optional">
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message id="optional_count">
        <source>Optional ({count})</source>
        <translation>Opcionales ({count})</translation>
    </message>
    <message id="no_optional_fields">
        <source>No optional fields</source>
        <translation>No hay campos opcionales</translation>
    </message>
    <message id="field_required">
        <source>This field is required</source>
        <translation>Este campo es obligatorio</translation>
    </message>
    <message id="validation_required_fields_missing">
        <source>Please fill in all required fields before saving</source>
        <translation>Complete todos los campos obligatorios antes de guardar</translation>
    </message>
    <message id="search_fields">
        <source>Search fields...</source>
        <translation>Buscar campos…</translation>
    </message>
    <message id="required_fields">
        <source>Required fields</source>
        <translation>Campos obligatorios</translation>
    </message>
    <message id="other_fields">
        <source>Other fields</source>
        <translation>Otros campos</translation>
    </message>
    <message id="attribute_name">
        <source>Attribute Name</source>
        <translation>Nombre del atributo</translation>
    </message>
    <message id="attribute_values">
        <source>Attribute Values (comma separated)</source>
        <translation>Valores del atributo (separados por comas)</translation>
    </message>
    <message id="add_attribute">
        <source>Add Attribute</source>
        <translation>Añadir atributo</translation>
    </message>
    <message id="clip">
        <source>Clip</source>
        <translation>Guardar</translation>
    </message>
    <message id="clip_all">
        <source>Clip All</source>
        <translation>Guardar todos</translation>
    </message>
    <message id="drafts_restored">
        <source>Unsaved products from your last session have been restored.</source>
        <translation>Se han recuperado los productos sin guardar de su última sesión.</translation>
    </message>
    <message id="copied_text_cut">
        <source>The copied text was longer than 1 MB: only its first megabyte was kept.</source>
        <translation>El texto copiado superaba 1 MB: solo se ha conservado su primer megabyte.</translation>
    </message>
    <message id="service_product_answer_unreadable">
        <source>The service's answer to a new product is not an object</source>
        <translation>La respuesta del servicio al nuevo producto no es un objeto JSON</translation>
    </message>
    <message id="service_answer_no_tokens">
        <source>The service's answer holds no session tokens</source>
        <translation>La respuesta del servicio no contiene tokens de sesión</translation>
    </message>
    <message id="service_answer_no_user">
        <source>The service's answer holds no user record</source>
        <translation>La respuesta del servicio no contiene ningún registro de usuario</translation>
    </message>
    <message id="service_user_no_id">
        <source>The service's user record has no id</source>
        <translation>El registro de usuario del servicio no tiene identificador</translation>
    </message>
    <message id="service_answer_no_company">
        <source>The service's answer names no company</source>
        <translation>La respuesta del servicio no indica ninguna empresa</translation>
    </message>
    <message id="keychain_unavailable">
        <source>The system keychain is locked or unavailable, so the product cannot be saved. Unlock it and try again: your products stay in the list.</source>
        <translation>El llavero del sistema está bloqueado o no está disponible, por lo que no se puede guardar el producto. Desbloquéelo e inténtelo de nuevo: sus productos siguen en la lista.</translation>
    </message>
    <message id="consent_not_saved">
        <source>Your privacy choices could not be saved. Please try again later in Settings.</source>
        <translation>No se han podido guardar sus preferencias de datos. Inténtelo de nuevo más tarde en Configuración.</translation>
    </message>
    <message id="continue_in_browser">
        <source>Continue in your browser…</source>
        <translation>Continúe en su navegador…</translation>
    </message>
    <message id="continue_in_browser_message">
        <source>Sign in on the page that opened in your web browser. Trovique continues automatically once you are done.</source>
        <translation>Inicie sesión en la página que se ha abierto en su navegador. Trovique continuará automáticamente cuando usted haya terminado.</translation>
    </message>
    <message id="open_again">
        <source>Open again</source>
        <translation>Abrir de nuevo</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message id="confirm_action">
        <source>Confirm Action</source>
        <translation>Confirmar acción</translation>
    </message>
    <message id="confirm_clear_all">
        <source>Are you sure you want to clear all data?</source>
        <translation>¿Seguro que desea borrar todos los datos?</translation>
    </message>
    <message id="tooltip_save_product">
        <source>Save current product to your CRM</source>
        <translation>Guardar el producto actual en su CRM</translation>
    </message>
    <message id="tooltip_save_all_products">
        <source>Save all products to your CRM</source>
        <translation>Guardar todos los productos en su CRM</translation>
    </message>
    <message id="tooltip_clear_all_products">
        <source>Clear all products data</source>
        <translation>Borrar los datos de todos los productos</translation>
    </message>
    <message id="tooltip_clear_field">
        <source>Clear field</source>
        <translation>Borrar campo</translation>
    </message>
    <message id="tooltip_send_feedback">
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message id="send_feedback">
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message id="feedback_rating">
        <source>How would you rate your experience?</source>
        <translation>¿Cómo valoraría su experiencia?</translation>
    </message>
    <message id="feedback_stars" numerus="yes">
        <source>{count} stars</source>
        <translation>
            <numerusform>{count} estrella</numerusform>
            <numerusform>{count} estrellas</numerusform>
        </translation>
    </message>
    <message id="feedback_comment">
        <source>Tell us more (optional)</source>
        <translation>Cuéntenos más (opcional)</translation>
    </message>
    <message id="feedback_comment_hint">
        <source>What do you like? What could be improved?</source>
        <translation>¿Qué le gusta? ¿Qué podríamos mejorar?</translation>
    </message>
    <message id="feedback_rating_missing">
        <source>Please select a rating</source>
        <translation>Seleccione una valoración</translation>
    </message>
    <message id="feedback_thanks">
        <source>Thank you for your feedback!</source>
        <translation>¡Gracias por sus comentarios!</translation>
    </message>
    <message id="feedback_failed">
        <source>Failed to submit feedback. Please try again.</source>
        <translation>No se han podido enviar los comentarios. Inténtelo de nuevo.</translation>
    </message>
    <message id="tooltip_show_tutorial">
        <source>Show tutorial</source>
        <translation>Mostrar tutorial</translation>
    </message>
    <message id="tooltip_pause_clipboard">
        <source>Pause clipboard monitoring</source>
        <translation>Pausar la supervisión del portapapeles</translation>
    </message>
    <message id="tooltip_resume_clipboard">
        <source>Resume clipboard monitoring</source>
        <translation>Reanudar la supervisión del portapapeles</translation>
    </message>
    <message id="tooltip_no_product_data">
        <source>No product data to save</source>
        <translation>No hay datos de producto para guardar</translation>
    </message>
    <message id="duplicate_product_title">
        <source>Product already exists</source>
        <translation>El producto ya existe</translation>
    </message>
    <message id="duplicate_product_same_sku">
        <source>A product with the SKU {sku} already exists: “{existing}”. Save “{product}” as a new product anyway?</source>
        <translation>El SKU {sku} ya pertenece a «{existing}». ¿Desea guardar «{product}» como producto nuevo de todos modos?</translation>
    </message>
    <message id="duplicate_product_same_name">
        <source>A product named “{existing}” already exists. Save “{product}” as a new product anyway?</source>
        <translation>Ya hay un producto llamado «{existing}». ¿Desea guardar «{product}» como producto nuevo de todos modos?</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
    <message id="skip_duplicate">
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message id="skip_all_duplicates">
        <source>Skip all duplicates</source>
        <translation>Omitir todos los duplicados</translation>
    </message>
    <message id="duplicate_skipped">
        <source>Not saved: the product stays in the list</source>
        <translation>No se ha guardado: el producto sigue en la lista</translation>
    </message>
    <message id="duplicates_skipped_count" numerus="yes">
        <source>{count} products were skipped because they already exist; they stay in the list.</source>
        <translation>
            <numerusform>Se ha omitido {count} producto porque ya existe; sigue en la lista.</numerusform>
            <numerusform>Se han omitido {count} productos porque ya existen; siguen en la lista.</numerusform>
        </translation>
    </message>
    <message id="no_product_saved">
        <source>No product was saved</source>
        <translation>No se ha guardado nada</translation>
    </message>
    <message id="save_failed_title">
        <source>Error saving product {product}</source>
        <translation>No se ha podido guardar «{product}»</translation>
    </message>
    <message id="unnamed_product">
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message id="product_number">
        <source>Product {number}</source>
        <translation>Producto {number}</translation>
    </message>
    <message id="all_products_saved" numerus="yes">
        <source>All {count} products saved successfully!</source>
        <translation>
            <numerusform>¡Se ha guardado {count} producto!</numerusform>
            <numerusform>¡Se han guardado los {count} productos!</numerusform>
        </translation>
    </message>
    <message id="products_saved_count" numerus="yes">
        <source>{count} products saved successfully.</source>
        <translation>
            <numerusform>Se ha guardado {count} producto.</numerusform>
            <numerusform>Se han guardado {count} productos.</numerusform>
        </translation>
    </message>
    <message id="products_failed_count" numerus="yes">
        <source>{count} failed:</source>
        <translation>
            <numerusform>No se ha podido guardar {count} producto:</numerusform>
            <numerusform>No se han podido guardar {count} productos:</numerusform>
        </translation>
    </message>
    <message id="save_all_failed" numerus="yes">
        <source>Failed to save {count} products:</source>
        <translation>
            <numerusform>No se ha podido guardar {count} producto:</numerusform>
            <numerusform>No se han podido guardar {count} productos:</numerusform>
        </translation>
    </message>
    <message id="failed_product_line">
        <source>• {product}: {reason}</source>
        <translation>• {product}: {reason}</translation>
    </message>
    <message id="more_failures" numerus="yes">
        <source>...and {count} more</source>
        <translation>
            <numerusform>… y {count} más</numerusform>
            <numerusform>… y {count} más</numerusform>
        </translation>
    </message>
    <message id="failed_products_remain">
        <source>Failed products remain in the list.</source>
        <translation>Los productos que no se han guardado siguen en la lista.</translation>
    </message>
    <message id="partial_success">
        <source>Partial Success</source>
        <translation>Guardado parcial</translation>
    </message>
    <message id="unknown_error">
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message id="store_sign_in_expired">
        <source>Your sign-in to the store has expired. Connect the store again to save.</source>
        <translation>Su sesión en la tienda ha expirado. Vuelva a conectar la tienda para guardar.</translation>
    </message>
    <message id="unsaved_work_title">
        <source>Unsaved Work</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message id="unsaved_work_message">
        <source>You began to fill in the product. Are you sure you want to disconnect? You will lose your work.</source>
        <translation>Ha empezado a rellenar la ficha del producto. ¿Seguro que desea cerrar la sesión? Perderá lo que ha escrito.</translation>
    </message>
    <message id="unsaved_products_title">
        <source>Unsaved Products</source>
        <translation>Productos sin guardar</translation>
    </message>
    <message id="unsaved_products_message" numerus="yes">
        <source>You have {count} unsaved products. They will be lost if you log out.</source>
        <translation>
            <numerusform>Tiene {count} producto sin guardar. Se perderá si cierra la sesión.</numerusform>
            <numerusform>Tiene {count} productos sin guardar. Se perderán si cierra la sesión.</numerusform>
        </translation>
    </message>
    <message id="log_out_anyway">
        <source>Log out anyway</source>
        <translation>Cerrar sesión de todos modos</translation>
    </message>
    <message id="help_support">
        <source>Help &amp; Support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message id="clear_copy_board">
        <source>Clear copy board</source>
        <translation>Borrar elementos copiados</translation>
    </message>
    <message id="delete_named">
        <source>Delete {name}</source>
        <translation>Eliminar {name}</translation>
    </message>
    <message id="copied_image_number">
        <source>Image {number}</source>
        <translation>Imagen {number}</translation>
    </message>
    <message id="clipboard_image_hint">
        <source>If the copied image doesn't appear, please try using a different browser</source>
        <translation>Si la imagen copiada no aparece, pruebe con otro navegador</translation>
    </message>
    <message id="fetch_product_data">
        <source>Fetch product data</source>
        <translation>Obtener datos del producto</translation>
    </message>
    <message id="fetch_product_data_from">
        <source>Fetch product data from {name}</source>
        <translation>Obtener datos del producto desde {name}</translation>
    </message>
    <message id="ai_setup_in_progress">
        <source>AI setup in progress</source>
        <translation>Configuración de IA en curso</translation>
    </message>
    <message id="fetching_product_data">
        <source>Fetching product data...</source>
        <translation>Obteniendo datos del producto…</translation>
    </message>
    <message id="product_data_found">
        <source>Product data found</source>
        <translation>Datos del producto encontrados</translation>
    </message>
    <message id="product_data_found_ai">
        <source>Product data extracted (AI: {provider})</source>
        <translation>Datos del producto extraídos (IA: {provider})</translation>
    </message>
    <message id="product_data_found_rule_based">
        <source>Product data extracted (rule-based)</source>
        <translation>Datos del producto extraídos (mediante reglas)</translation>
    </message>
    <message id="product_data_found_ai_fallback">
        <source>AI unavailable: {reason}. Used rule-based extraction.</source>
        <translation>IA no disponible: {reason}. Se ha utilizado la extracción basada en reglas.</translation>
    </message>
    <message id="ai_not_configured">
        <source>AI not configured or disabled</source>
        <translation>IA no configurada o desactivada</translation>
    </message>
    <message id="ai_all_failed">
        <source>All AI providers failed</source>
        <translation>todos los proveedores de IA han fallado</translation>
    </message>
    <message id="ai_config_not_loaded">
        <source>Failed to load AI configuration</source>
        <translation>no se ha podido cargar la configuración de la IA</translation>
    </message>
    <message id="ai_page_not_fetched">
        <source>Failed to fetch URL</source>
        <translation>no se ha podido obtener la URL</translation>
    </message>
    <message id="ai_page_not_readable">
        <source>{address}: the page cannot be read by a model</source>
        <translation>{address}: ningún modelo puede leer la página</translation>
    </message>
    <message id="ai_address_not_secure">
        <source>The address of {provider} does not use https: {host}</source>
        <translation>la dirección de {provider} no usa https: {host}</translation>
    </message>
    <message id="ai_empty_answer">
        <source>Empty response from {provider}</source>
        <translation>respuesta vacía de {provider}</translation>
    </message>
    <message id="ai_model_said">
        <source>{message}</source>
        <translation>el modelo respondió «{message}»</translation>
    </message>
    <message id="ai_ollama_failed">
        <source>Ollama request failed</source>
        <translation>la solicitud a Ollama ha fallado</translation>
    </message>
    <message id="ai_answer_not_json">
        <source>Failed to parse AI response as JSON</source>
        <translation>no se ha podido leer la respuesta de la IA como JSON</translation>
    </message>
    <message id="ai_answer_unexpected">
        <source>The answer of {provider} has an unexpected shape</source>
        <translation>la respuesta de {provider} tiene una forma inesperada</translation>
    </message>
    <message id="extracting_product_data">
        <source>Extracting product data…</source>
        <translation>Extrayendo datos del producto…</translation>
    </message>
    <message id="no_product_data_found">
        <source>No product data found at this URL</source>
        <translation>No se han encontrado datos de producto en esta URL</translation>
    </message>
    <message id="page_timed_out">
        <source>The page did not answer in time: it timed out after {seconds} seconds</source>
        <translation>La página no respondió a tiempo: se agotó el tiempo de espera tras {seconds} segundos</translation>
    </message>
    <message id="page_too_large">
        <source>The page is too large to read: more than {megabytes} MB</source>
        <translation>La página es demasiado grande para leerla: más de {megabytes} MB</translation>
    </message>
    <message id="page_too_long_to_read">
        <source>The page took too long to read</source>
        <translation>La lectura de la página tardó demasiado</translation>
    </message>
    <message id="page_answered_status">
        <source>The page could not be fetched: it answered with status {status}</source>
        <translation>No se pudo obtener la página: respondió con el estado {status}</translation>
    </message>
    <message id="page_unreachable">
        <source>The page could not be reached</source>
        <translation>No se pudo acceder a la página</translation>
    </message>
    <message id="page_not_decoded">
        <source>The page {address} cannot be decoded</source>
        <translation>No se puede descodificar la página {address}</translation>
    </message>
    <message id="fetch_all_pages" numerus="yes">
        <source>Fetch all {count} pages</source>
        <translation>
            <numerusform>Obtener {count} página</numerusform>
            <numerusform>Obtener las {count} páginas</numerusform>
        </translation>
    </message>
    <message id="fetch_all_pages_tooltip">
        <source>Fetch the product data from every copied URL, one new product per URL</source>
        <translation>Obtener los datos de producto de cada URL copiada y crear un producto nuevo con cada una</translation>
    </message>
    <message id="fetch_all_progress">
        <source>Fetching page {current} of {total}</source>
        <translation>Obteniendo la página {current} de {total}</translation>
    </message>
    <message id="fetch_all_stopping">
        <source>Stopping after this page…</source>
        <translation>Se detendrá después de esta página…</translation>
    </message>
    <message id="fetch_all_result" numerus="yes">
        <source>Product data found on {found} of {count} pages</source>
        <translation>
            <numerusform>Se han encontrado datos de producto en {found} de {count} página</numerusform>
            <numerusform>Se han encontrado datos de producto en {found} de {count} páginas</numerusform>
        </translation>
    </message>
    <message id="fetch_all_cancelled" numerus="yes">
        <source>Cancelled after {done} of {count} pages; product data found on {found}</source>
        <translation>
            <numerusform>Cancelado tras {done} de {count} página; se han encontrado datos de producto en {found}</numerusform>
            <numerusform>Cancelado tras {done} de {count} páginas; se han encontrado datos de producto en {found}</numerusform>
        </translation>
    </message>
    <message id="extraction_failed">
        <source>Extraction failed: {error}</source>
        <translation>Error en la extracción: {error}</translation>
    </message>
    <message id="no_crm_admin">
        <source>No CRM connection configured. Please connect to {website} to configure your CRM connection.</source>
        <translation>No hay ninguna conexión con un CRM configurada. Conéctese a {website} para configurar la conexión con su CRM.</translation>
    </message>
    <message id="no_crm_user">
        <source>Please contact your admin to configure a CRM connection.</source>
        <translation>Póngase en contacto con su administrador para configurar una conexión con un CRM.</translation>
    </message>
    <message id="crm_load_failed">
        <source>Your company's CRM settings could not be loaded: {reason}</source>
        <translation>No se ha podido cargar la configuración del CRM de su empresa: {reason}</translation>
    </message>
    <message id="value_source_structured_data">
        <source>structured data</source>
        <translation>datos estructurados</translation>
    </message>
    <message id="value_source_page">
        <source>page</source>
        <translation>página</translation>
    </message>
    <message id="value_price_sale">
        <source>sale</source>
        <translation>precio de oferta</translation>
    </message>
    <message id="value_price_regular">
        <source>regular</source>
        <translation>precio normal</translation>
    </message>
    <message id="value_price_from">
        <source>from</source>
        <translation>desde</translation>
    </message>
    <message id="value_price_to">
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message id="variants_limited">
        <source>The page states more variants than a product can have (at most 3 options and 2,048 variants): the first ones were kept.</source>
        <translation>La página indica más variantes de las que puede tener un producto (3 opciones y 2048 variantes): se han conservado las primeras.</translation>
    </message>
    <message id="value_source_ai">
        <source>AI: {provider}</source>
        <translation>IA: {provider}</translation>
    </message>
    <message id="configure_crm">
        <source>Configure CRM</source>
        <translation>Configurar CRM</translation>
    </message>
    <message id="crm_login">
        <source>CRM Login</source>
        <translation>Inicio de sesión en el CRM</translation>
    </message>
    <message id="crm_login_description">
        <source>Enter your CRM credentials to access product data. Your credentials are stored securely on this device.</source>
        <translation>Escriba sus credenciales del CRM para acceder a los datos de productos. Sus credenciales se almacenan de forma segura en este dispositivo.</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="username_required">
        <source>Please enter your username</source>
        <translation>Escriba su nombre de usuario</translation>
    </message>
    <message id="password_required">
        <source>Please enter your password</source>
        <translation>Escriba su contraseña</translation>
    </message>
    <message id="odoo_address_not_secure">
        <source>The Odoo address must start with https://</source>
        <translation>La dirección de Odoo debe empezar por https://</translation>
    </message>
    <message id="api_key">
        <source>API Key</source>
        <translation>Clave API</translation>
    </message>
    <message id="api_key_required">
        <source>Please enter your API key</source>
        <translation>Introduzca su clave API</translation>
    </message>
    <message id="odoo_api_key_help">
        <source>Make a key in Odoo under Preferences → Account Security → New API Key (it lasts at most three months). Your Odoo password is never asked for.</source>
        <translation>Cree una clave en Odoo en Preferencias → Seguridad de la cuenta → Nueva clave API (válida tres meses como máximo). Nunca se le pide su contraseña de Odoo.</translation>
    </message>
    <message id="odoo_password_help">
        <source>Odoo 13 and older have no API keys: this field takes your Odoo password.</source>
        <translation>Odoo 13 y las versiones anteriores no tienen claves API: este campo recibe su contraseña de Odoo.</translation>
    </message>
    <message id="odoo_plain_http_title">
        <source>Unencrypted connection</source>
        <translation>Conexión sin cifrar</translation>
    </message>
    <message id="odoo_plain_http_question">
        <source>This Odoo address is not encrypted: your API key crosses your network in the clear. Connect anyway?</source>
        <translation>Esta dirección de Odoo no está cifrada: su clave API atraviesa su red sin protección. ¿Conectar de todos modos?</translation>
    </message>
    <message id="connect_anyway">
        <source>Connect anyway</source>
        <translation>Conectar de todos modos</translation>
    </message>
    <message id="odoo_plain_http_declined">
        <source>Nothing was sent: the connection to this Odoo address is not encrypted.</source>
        <translation>No se ha enviado nada: la conexión con esta dirección de Odoo no está cifrada.</translation>
    </message>
    <message id="odoo_password_replaced">
        <source>Trovique now signs in to Odoo with an API key instead of your password. Make a key in Odoo and sign in again; your products stay here.</source>
        <translation>Trovique ahora inicia sesión en Odoo con una clave API en lugar de su contraseña. Cree una clave en Odoo e inicie sesión de nuevo; sus productos se quedan aquí.</translation>
    </message>
    <message id="odoo_not_odoo">
        <source>{address} does not answer as an Odoo server. Check the Odoo address in your company's CRM settings.</source>
        <translation>{address} no responde como un servidor Odoo. Compruebe la dirección de Odoo en la configuración del CRM de su empresa.</translation>
    </message>
    <message id="odoo_unreachable">
        <source>Odoo at {address} could not be reached: {cause}</source>
        <translation>No se ha podido contactar con Odoo en {address}: {cause}</translation>
    </message>
    <message id="odoo_server_error">
        <source>The Odoo server answered with an error (HTTP {status}). Please try again later.</source>
        <translation>El servidor Odoo ha respondido con un error (HTTP {status}). Inténtelo de nuevo más tarde.</translation>
    </message>
    <message id="odoo_key_refused">
        <source>Odoo refused the API key: it may have expired or been deleted. Make a new key in Odoo (Preferences → Account Security → New API Key) and sign in again.</source>
        <translation>Odoo ha rechazado la clave API: puede que haya caducado o se haya eliminado. Cree una clave nueva en Odoo (Preferencias → Seguridad de la cuenta → Nueva clave API) e inicie sesión de nuevo.</translation>
    </message>
    <message id="odoo_login_refused">
        <source>Odoo refused this username and API key. Check both; the key may have expired.</source>
        <translation>Odoo ha rechazado este nombre de usuario y esta clave API. Compruebe ambos; puede que la clave haya caducado.</translation>
    </message>
    <message id="odoo_password_refused">
        <source>Odoo refused this username and password.</source>
        <translation>Odoo ha rechazado este nombre de usuario y esta contraseña.</translation>
    </message>
    <message id="odoo_database_unknown">
        <source>The Odoo server has no database “{database}”. Check the database name in your company's CRM settings.</source>
        <translation>El servidor Odoo no tiene ninguna base de datos «{database}». Compruebe el nombre de la base de datos en la configuración del CRM de su empresa.</translation>
    </message>
    <message id="odoo_access_denied">
        <source>Your Odoo user may not do this. Odoo says: {message}</source>
        <translation>Su usuario de Odoo no tiene permiso para hacer esto. Odoo responde: {message}</translation>
    </message>
    <message id="odoo_refused">
        <source>Odoo refused the request: {message}</source>
        <translation>Odoo ha rechazado la solicitud: {message}</translation>
    </message>
    <message id="odoo_bad_answer">
        <source>Odoo gave an answer that Trovique cannot read ({detail}).</source>
        <translation>Odoo ha dado una respuesta que Trovique no puede leer ({detail}).</translation>
    </message>
    <message id="odoo_address_refused">
        <source>The Odoo address {address} is not encrypted: it must start with https://. Nothing was sent.</source>
        <translation>La dirección de Odoo {address} no está cifrada: debe empezar por https://. No se ha enviado nada.</translation>
    </message>
    <message id="odoo_plain_http_refused">
        <source>The Odoo address {address} is not encrypted, and connecting to it unencrypted was not allowed. Nothing was sent.</source>
        <translation>La dirección de Odoo {address} no está cifrada y no se ha permitido conectarse sin cifrar. No se ha enviado nada.</translation>
    </message>
    <message id="odoo_picture_too_large">
        <source>The picture has {megapixels} megapixels; Odoo takes at most 50. Please use a smaller picture.</source>
        <translation>La imagen tiene {megapixels} megapíxeles; Odoo admite 50 como máximo. Use una imagen más pequeña.</translation>
    </message>
    <message id="odoo_not_signed_in">
        <source>Not signed in to Odoo. Sign in again to save.</source>
        <translation>No ha iniciado sesión en Odoo. Inicie sesión de nuevo para guardar.</translation>
    </message>
    <message id="odoo_references_removed">
        <source>Odoo did not take the variants' references, so the product was removed from Odoo again: {cause}</source>
        <translation>Odoo no ha aceptado las referencias de las variantes, así que el producto se ha vuelto a retirar de Odoo: {cause}</translation>
    </message>
    <message id="odoo_references_kept">
        <source>Odoo did not take the variants' references, and the product stays in Odoo without them: {cause}</source>
        <translation>Odoo no ha aceptado las referencias de las variantes y el producto queda en Odoo sin ellas: {cause}</translation>
    </message>
    <message id="connect_to_crm">
        <source>Connect to CRM</source>
        <translation>Conectar con el CRM</translation>
    </message>
    <message id="shopify_login_description">
        <source>Connect with your Shopify staff account to access product data. You will be redirected to Shopify to authorize access.</source>
        <translation>Conéctese con su cuenta de personal de Shopify para acceder a los datos de productos. Se le redirigirá a Shopify para autorizar el acceso.</translation>
    </message>
    <message id="connect_with_shopify">
        <source>Connect with Shopify</source>
        <translation>Conectar con Shopify</translation>
    </message>
    <message id="crm_not_configured">
        <source>CRM connection not configured. Please configure CRM in the Admin Portal.</source>
        <translation>Conexión con el CRM no configurada. Configure el CRM en el portal de administración.</translation>
    </message>
    <message id="shopify_store_not_configured">
        <source>Shopify store domain not configured</source>
        <translation>Dominio de la tienda Shopify no configurado</translation>
    </message>
    <message id="shopify_client_id_not_configured">
        <source>Shopify client ID not configured</source>
        <translation>ID de cliente de Shopify no configurado</translation>
    </message>
    <message id="shopify_auth_failed">
        <source>Shopify authentication failed</source>
        <translation>Error de autenticación con Shopify</translation>
    </message>
    <message id="shopify_missing_token">
        <source>Missing access token or shop domain</source>
        <translation>Falta el token de acceso o el dominio de la tienda</translation>
    </message>
    <message id="shopify_no_token">
        <source>The code exchange gave no access token</source>
        <translation>El intercambio del código no ha dado ningún token de acceso</translation>
    </message>
    <message id="connecting">
        <source>Connecting...</source>
        <translation>Conectando…</translation>
    </message>
    <message id="shopify_own_app_title">
        <source>Or with the store's own app</source>
        <translation>O con la aplicación propia de la tienda</translation>
    </message>
    <message id="shopify_own_app_description">
        <source>If the store's app settings keep Trovique's app out, create an app for this store in Shopify's Dev Dashboard, install it on the store, and enter its Client ID and Client secret here. An Admin API access token made in the store's admin (shpat_…) works in place of the secret.</source>
        <translation>Si los ajustes de aplicaciones de la tienda no admiten la aplicación de Trovique, cree una aplicación para esta tienda en el Dev Dashboard de Shopify, instálela en la tienda e introduzca aquí su ID de cliente y su secreto de cliente. Un token de acceso de la Admin API creado en la administración de la tienda (shpat_…) sirve en lugar del secreto.</translation>
    </message>
    <message id="shopify_store_address">
        <source>Store address</source>
        <translation>Dirección de la tienda</translation>
    </message>
    <message id="shopify_client_id">
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message id="shopify_client_secret">
        <source>Client secret or access token</source>
        <translation>Secreto de cliente o token de acceso</translation>
    </message>
    <message id="connect_with_own_app">
        <source>Connect with the store's app</source>
        <translation>Conectar con la aplicación de la tienda</translation>
    </message>
    <message id="shopify_forbidden">
        <source>The store refused this connection (its app settings or permissions). If its app settings keep Trovique's app out, connect with the store's own app instead.</source>
        <translation>La tienda ha rechazado esta conexión (ajustes de sus aplicaciones o permisos). Si sus ajustes no admiten la aplicación de Trovique, conéctese con la aplicación propia de la tienda.</translation>
    </message>
    <message id="shopify_throttled">
        <source>The store is busy with too many requests. Please try again in a moment.</source>
        <translation>La tienda está recibiendo demasiadas solicitudes. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message id="shopify_rejected">
        <source>The store did not take the product: {message}</source>
        <translation>La tienda no ha aceptado el producto: {message}</translation>
    </message>
    <message id="shopify_failed">
        <source>The store could not take the request: {message}</source>
        <translation>La tienda no ha podido procesar la solicitud: {message}</translation>
    </message>
    <message id="shopify_status">
        <source>The store answered with an error (HTTP {status}).</source>
        <translation>La tienda ha respondido con un error (HTTP {status}).</translation>
    </message>
    <message id="shopify_status_message">
        <source>The store answered with an error (HTTP {status}): {message}</source>
        <translation>La tienda ha respondido con un error (HTTP {status}): {message}</translation>
    </message>
    <message id="shopify_no_answer">
        <source>The store did not answer: {message}</source>
        <translation>La tienda no ha respondido: {message}</translation>
    </message>
    <message id="no_answer_within">
        <source>No answer within {seconds} seconds</source>
        <translation>sin respuesta en {seconds} s</translation>
    </message>
    <message id="shopify_too_many_options">
        <source>A Shopify product takes at most 3 attributes (its options): remove the others before saving.</source>
        <translation>Un producto de Shopify admite como máximo 3 atributos (sus opciones): elimine los demás antes de guardar.</translation>
    </message>
    <message id="shopify_too_many_variants">
        <source>These attributes make more combinations than a Shopify product takes (at most 2,048 variants): remove some values before saving.</source>
        <translation>Estos atributos forman más combinaciones de las que admite un producto de Shopify (como máximo 2048 variantes): elimine algunos valores antes de guardar.</translation>
    </message>
    <message id="shopify_picture_refused">
        <source>The store did not take the picture: {message}</source>
        <translation>La tienda no ha aceptado la imagen: {message}</translation>
    </message>
    <message id="shopify_app_refused">
        <source>The store did not accept these app credentials: {message}</source>
        <translation>La tienda no ha aceptado estas credenciales de la aplicación: {message}</translation>
    </message>
    <message id="shopify_other_store">
        <source>{store} is not your company's store ({expected}): nothing was connected.</source>
        <translation>{store} no es la tienda de su empresa ({expected}): no se ha conectado nada.</translation>
    </message>
    <message id="shopify_redirect_not_secure">
        <source>Your company's Shopify settings name a redirect address that is not secure (https). Ask your administrator to correct it.</source>
        <translation>Los ajustes de Shopify de su empresa indican una dirección de redirección que no es segura (https). Pida a su administrador que la corrija.</translation>
    </message>
    <message id="update_banner_text">
        <source>A new version ({version}) is available. Please download the latest version from the website.</source>
        <translation>Hay una nueva versión ({version}) disponible. Descargue la última versión desde el sitio web.</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message id="download_update">
        <source>Download Update</source>
        <translation>Descargar actualización</translation>
    </message>
    <message id="update_browser_opened">
        <source>A new version is available. Your browser should have opened the download page.</source>
        <translation>Hay una nueva versión disponible. Su navegador debería haber abierto la página de descarga.</translation>
    </message>
    <message id="update_copy_link">
        <source>A new version is available. Please copy the link below to download:</source>
        <translation>Hay una nueva versión disponible. Copie el siguiente enlace para descargarla:</translation>
    </message>
    <message id="update_paste_in_browser">
        <source>If the webpage did not open, please copy this link and paste it in your browser.</source>
        <translation>Si la página web no se ha abierto, copie este enlace y péguelo en su navegador.</translation>
    </message>
    <message id="copy_link">
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message id="link_copied">
        <source>Link copied to clipboard</source>
        <translation>Enlace copiado al portapapeles</translation>
    </message>
    <message id="tutorial_welcome_title">
        <source>Welcome to Trovique</source>
        <translation>Le damos la bienvenida a Trovique</translation>
    </message>
    <message id="tutorial_welcome_desc">
        <source>To use the application, simply copy the data - text or images - you need to create your product. This data can come from anywhere: PDFs, Excel sheets, documents, webpages. Make sure the monitoring is running.</source>
        <translation>Para usar la aplicación, simplemente copie los datos (texto o imágenes) que necesite para crear su producto. Estos datos pueden proceder de cualquier fuente: archivos PDF, hojas de Excel, documentos o páginas web. Asegúrese de que la supervisión esté activa.</translation>
    </message>
    <message id="tutorial_privacy_warning_title">
        <source>Privacy Warning</source>
        <translation>Advertencia de privacidad</translation>
    </message>
    <message id="tutorial_privacy_warning_desc">
        <source>Be careful, everything you copy will be recorded here. Your sensitive data might become visible so pause the monitoring with this button.</source>
        <translation>Tenga cuidado: todo lo que copie quedará registrado aquí. Sus datos confidenciales podrían quedar a la vista, así que pause la supervisión con este botón.</translation>
    </message>
    <message id="tutorial_clipboard_monitoring_title">
        <source>Clipboard Monitoring</source>
        <translation>Supervisión del portapapeles</translation>
    </message>
    <message id="tutorial_clipboard_monitoring_desc">
        <source>Pause or resume clipboard monitoring. When active, copied text and images appear automatically in the panels.</source>
        <translation>Pause o reanude la supervisión del portapapeles. Cuando está activa, el texto y las imágenes que copie aparecen automáticamente en los paneles.</translation>
    </message>
    <message id="tutorial_url_extraction_title">
        <source>URL Product Extraction</source>
        <translation>Extracción de productos desde URL</translation>
    </message>
    <message id="tutorial_url_extraction_desc">
        <source>Copy a product URL from any website and Trovique will automatically try to extract product data (name, price, images, specifications). Note: This feature uses web scraping and results may be imprecise or incomplete depending on the website structure.</source>
        <translation>Copie la URL de un producto de cualquier sitio web y Trovique intentará extraer automáticamente sus datos (nombre, precio, imágenes, especificaciones). Nota: esta función utiliza técnicas de web scraping, por lo que los resultados pueden ser imprecisos o incompletos según la estructura del sitio web.</translation>
    </message>
    <message id="tutorial_clipboard_items_title">
        <source>Clipboard Items</source>
        <translation>Elementos del portapapeles</translation>
    </message>
    <message id="tutorial_clipboard_items_desc">
        <source>Copied text appears here. Click an item to select it, then click a form field to paste automatically.</source>
        <translation>El texto copiado aparece aquí. Haga clic en un elemento para seleccionarlo y, a continuación, haga clic en un campo del formulario para pegarlo automáticamente.</translation>
    </message>
    <message id="tutorial_product_list_title">
        <source>Product List</source>
        <translation>Lista de productos</translation>
    </message>
    <message id="tutorial_product_list_desc">
        <source>Your products appear here. Click any product card to edit it in the form panel.</source>
        <translation>Sus productos aparecen aquí. Haga clic en la tarjeta de un producto para editarlo en el panel del formulario.</translation>
    </message>
    <message id="tutorial_add_product_title">
        <source>Add New Product</source>
        <translation>Añadir nuevo producto</translation>
    </message>
    <message id="tutorial_add_product_desc">
        <source>Create a new product. The form on the right will be ready for input.</source>
        <translation>Cree un nuevo producto. El formulario de la derecha quedará listo para introducir los datos.</translation>
    </message>
    <message id="tutorial_product_form_title">
        <source>Product Form</source>
        <translation>Formulario de producto</translation>
    </message>
    <message id="tutorial_product_form_desc">
        <source>Fill in product details here. Required fields are marked and must be completed before saving.</source>
        <translation>Complete aquí los datos del producto. Los campos obligatorios están marcados y deben rellenarse antes de guardar.</translation>
    </message>
    <message id="tutorial_save_product_title">
        <source>Save Product</source>
        <translation>Guardar producto</translation>
    </message>
    <message id="tutorial_save_product_desc">
        <source>Save the current product to your CRM. Ensure all required fields are filled.</source>
        <translation>Guarde el producto actual en su CRM. Asegúrese de que todos los campos obligatorios estén completos.</translation>
    </message>
    <message id="tutorial_save_all_title">
        <source>Save All Products</source>
        <translation>Guardar todos los productos</translation>
    </message>
    <message id="tutorial_save_all_desc">
        <source>Save all products in your list to the CRM at once.</source>
        <translation>Guarde de una vez en el CRM todos los productos de su lista.</translation>
    </message>
    <message id="tutorial_help_title">
        <source>Need Help?</source>
        <translation>¿Necesita ayuda?</translation>
    </message>
    <message id="tutorial_help_desc">
        <source>Click this button anytime to replay the tutorial. Happy cataloging!</source>
        <translation>Haga clic en este botón en cualquier momento para volver a ver el tutorial. ¡Que disfrute catalogando!</translation>
    </message>
    <message id="tutorial_next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="tutorial_done">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="tutorial_skip">
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message id="tutorial_i_understand">
        <source>I Understand</source>
        <translation>Lo entiendo</translation>
    </message>
    <message id="tutorial_got_it">
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message id="how_can_we_help">
        <source>How can we help?</source>
        <translation>¿En qué podemos ayudarle?</translation>
    </message>
    <message id="help_subtitle">
        <source>Browse our frequently asked questions or create a support ticket.</source>
        <translation>Consulte nuestras preguntas frecuentes o cree un ticket de soporte.</translation>
    </message>
    <message id="my_tickets">
        <source>My Tickets</source>
        <translation>Mis tickets</translation>
    </message>
    <message id="still_need_help">
        <source>Still need help?</source>
        <translation>¿Todavía necesita ayuda?</translation>
    </message>
    <message id="still_need_help_desc">
        <source>Create a support ticket and our team will get back to you.</source>
        <translation>Cree un ticket de soporte y nuestro equipo se pondrá en contacto con usted.</translation>
    </message>
    <message id="need_more_help">
        <source>Need more help?</source>
        <translation>¿Necesita más ayuda?</translation>
    </message>
    <message id="need_more_help_desc">
        <source>Contact your organization administrator for support.</source>
        <translation>Póngase en contacto con el administrador de su organización para obtener asistencia.</translation>
    </message>
    <message id="create_ticket">
        <source>Create Ticket</source>
        <translation>Crear ticket</translation>
    </message>
    <message id="faq_getting_started">
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message id="faq_how_connect_crm">
        <source>How do I connect my CRM?</source>
        <translation>¿Cómo conecto mi CRM?</translation>
    </message>
    <message id="faq_how_connect_crm_answer">
        <source>Go to the admin portal, navigate to CRM Connection, and enter your CRM credentials. We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</source>
        <translation>Vaya al portal de administración, abra Conexión con el CRM y escriba las credenciales de su CRM. Actualmente admitimos Odoo (Community y Enterprise) y Shopify. Pronto habrá más integraciones.</translation>
    </message>
    <message id="faq_what_crm_supported">
        <source>What CRM systems are supported?</source>
        <translation>¿Qué sistemas CRM son compatibles?</translation>
    </message>
    <message id="faq_what_crm_supported_answer">
        <source>We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</source>
        <translation>Actualmente admitimos Odoo (Community y Enterprise) y Shopify. Pronto habrá más integraciones.</translation>
    </message>
    <message id="faq_how_invite_team">
        <source>How do I invite team members?</source>
        <translation>¿Cómo invito a miembros del equipo?</translation>
    </message>
    <message id="faq_how_invite_team_answer">
        <source>In the back office ({website}), go to Users and click "Invite User". Enter their email address and they will receive an invitation to join your organization.</source>
        <translation>En el panel de administración ({website}), vaya a Usuarios y haga clic en «Invitar usuario». Escriba la dirección de correo electrónico de la persona y recibirá una invitación para unirse a su organización.</translation>
    </message>
    <message id="faq_crm_connection">
        <source>CRM Connection</source>
        <translation>Conexión con el CRM</translation>
    </message>
    <message id="faq_odoo_failed">
        <source>My Odoo connection failed - what should I check?</source>
        <translation>La conexión con Odoo ha fallado. ¿Qué debo comprobar?</translation>
    </message>
    <message id="faq_odoo_failed_answer">
        <source>Verify that: 1) Your Odoo URL is correct and accessible, 2) Your database name matches exactly, 3) Your credentials are valid, 4) API access is enabled in Odoo.</source>
        <translation>Compruebe que: 1) la URL de Odoo es correcta y está accesible, 2) el nombre de la base de datos coincide exactamente, 3) sus credenciales son válidas, 4) el acceso a la API está habilitado en Odoo.</translation>
    </message>
    <message id="faq_odoo_database">
        <source>How do I find my Odoo database name?</source>
        <translation>¿Cómo encuentro el nombre de mi base de datos de Odoo?</translation>
    </message>
    <message id="faq_odoo_database_answer">
        <source>The database name appears in your Odoo URL after logging in, or you can find it in Settings &gt; Technical &gt; System Parameters.</source>
        <translation>El nombre de la base de datos aparece en la URL de Odoo después de iniciar sesión; también puede encontrarlo en Ajustes &gt; Técnico &gt; Parámetros del sistema.</translation>
    </message>
    <message id="faq_multiple_crm">
        <source>Can I connect multiple CRMs?</source>
        <translation>¿Puedo conectar varios CRM?</translation>
    </message>
    <message id="faq_multiple_crm_answer">
        <source>Currently, each organization connects to one primary CRM. Contact support if you need multi-CRM connectivity.</source>
        <translation>Actualmente, cada organización se conecta a un único CRM principal. Póngase en contacto con el soporte si necesita conectarse a varios CRM.</translation>
    </message>
    <message id="faq_field_config">
        <source>Field Configuration</source>
        <translation>Configuración de campos</translation>
    </message>
    <message id="faq_reorder_fields">
        <source>How do I reorder product fields?</source>
        <translation>¿Cómo cambio el orden de los campos del producto?</translation>
    </message>
    <message id="faq_reorder_fields_answer">
        <source>In the back office ({website}), go to Field Configuration. Drag and drop fields to change their order, or click on a field to edit its visibility and display settings.</source>
        <translation>En el panel de administración ({website}), vaya a Configuración de campos. Arrastre y suelte los campos para cambiar su orden, o haga clic en un campo para editar su visibilidad y sus opciones de visualización.</translation>
    </message>
    <message id="faq_hide_fields">
        <source>Can I hide fields from the form?</source>
        <translation>¿Puedo ocultar campos del formulario?</translation>
    </message>
    <message id="faq_hide_fields_answer">
        <source>Yes, in Field Configuration you can toggle visibility for each field. Hidden fields will not appear in the desktop app.</source>
        <translation>Sí, en Configuración de campos puede mostrar u ocultar cada campo. Los campos ocultos no aparecerán en la aplicación de escritorio.</translation>
    </message>
    <message id="faq_fields_not_showing">
        <source>Why are my CRM fields not showing?</source>
        <translation>¿Por qué no aparecen los campos de mi CRM?</translation>
    </message>
    <message id="faq_fields_not_showing_answer">
        <source>Make sure to click "Sync Fields" in the back office after connecting your CRM. This fetches the latest field definitions from your CRM system.</source>
        <translation>Asegúrese de hacer clic en «Sincronizar campos» en el panel de administración después de conectar su CRM. Así se obtienen las definiciones de campos más recientes de su sistema CRM.</translation>
    </message>
    <message id="faq_account">
        <source>Account Management</source>
        <translation>Gestión de la cuenta</translation>
    </message>
    <message id="faq_change_password">
        <source>How do I change my password?</source>
        <translation>¿Cómo cambio mi contraseña?</translation>
    </message>
    <message id="faq_change_password_answer">
        <source>Go to Settings in the back office ({website}) and select "Change Password". You will need to enter your current password to set a new one.</source>
        <translation>Vaya a Configuración en el panel de administración ({website}) y seleccione «Cambiar contraseña». Deberá introducir su contraseña actual para establecer una nueva.</translation>
    </message>
    <message id="faq_update_company">
        <source>How do I update my company name?</source>
        <translation>¿Cómo actualizo el nombre de mi empresa?</translation>
    </message>
    <message id="faq_update_company_answer">
        <source>In Settings, you can edit your organization display name. This change will be reflected across all team members.</source>
        <translation>En Configuración puede editar el nombre visible de su organización. Este cambio se aplicará a todos los miembros del equipo.</translation>
    </message>
    <message id="faq_delete_account">
        <source>How do I delete my account?</source>
        <translation>¿Cómo elimino mi cuenta?</translation>
    </message>
    <message id="faq_delete_account_answer">
        <source>Contact support to request account deletion. For regular users, this removes only your personal account from the organization. If you are an admin and want to delete the entire organization, please specify that in your request.</source>
        <translation>Póngase en contacto con el soporte para solicitar la eliminación de la cuenta. En el caso de los usuarios normales, solo se elimina su cuenta personal de la organización. Si es administrador y desea eliminar toda la organización, indíquelo en su solicitud.</translation>
    </message>
    <message id="my_support_tickets">
        <source>My Support Tickets</source>
        <translation>Mis tickets de soporte</translation>
    </message>
    <message id="new_ticket">
        <source>New Ticket</source>
        <translation>Nuevo ticket</translation>
    </message>
    <message id="filter">
        <source>Filter:</source>
        <translation>Filtrar:</translation>
    </message>
    <message id="filter_all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="filter_open">
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message id="filter_in_progress">
        <source>In Progress</source>
        <translation>En curso</translation>
    </message>
    <message id="filter_awaiting_reply">
        <source>Awaiting Reply</source>
        <translation>Esperando respuesta</translation>
    </message>
    <message id="filter_resolved">
        <source>Resolved</source>
        <translation>Resuelto</translation>
    </message>
    <message id="ticket_status_closed">
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message id="ticket_category_general">
        <source>General Question</source>
        <translation>Consulta general</translation>
    </message>
    <message id="ticket_category_technical">
        <source>Technical Issue</source>
        <translation>Problema técnico</translation>
    </message>
    <message id="ticket_category_billing">
        <source>Billing</source>
        <translation>Facturación</translation>
    </message>
    <message id="ticket_category_feature_request">
        <source>Feature Request</source>
        <translation>Sugerencia de función</translation>
    </message>
    <message id="ticket_category_bug_report">
        <source>Bug Report</source>
        <translation>Informe de error</translation>
    </message>
    <message id="ticket_priority_low">
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message id="ticket_priority_medium">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="ticket_priority_high">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="no_tickets_filter">
        <source>No tickets match this filter</source>
        <translation>Ningún ticket coincide con este filtro</translation>
    </message>
    <message id="no_tickets_yet">
        <source>No support tickets yet</source>
        <translation>Todavía no hay tickets de soporte</translation>
    </message>
    <message id="no_tickets_desc">
        <source>Create a ticket when you need help</source>
        <translation>Cree un ticket cuando necesite ayuda</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="reply_needed">
        <source>Reply needed</source>
        <translation>Requiere respuesta</translation>
    </message>
    <message id="failed_load_tickets">
        <source>Failed to load tickets</source>
        <translation>No se han podido cargar los tickets</translation>
    </message>
    <message id="ticket_number">
        <source>Ticket #{number}</source>
        <translation>Ticket n.º {number}</translation>
    </message>
    <message id="ticket_number_short">
        <source>#{number}</source>
        <translation>n.º {number}</translation>
    </message>
    <message id="ticket_details">
        <source>Ticket Details</source>
        <translation>Detalles del ticket</translation>
    </message>
    <message id="created">
        <source>Created {date} {time}</source>
        <translation>Creado el {date}, {time}</translation>
    </message>
    <message id="created_today_at">
        <source>Created Today at {time}</source>
        <translation>Creado hoy, {time}</translation>
    </message>
    <message id="created_yesterday_at">
        <source>Created Yesterday at {time}</source>
        <translation>Creado ayer, {time}</translation>
    </message>
    <message id="support_label">
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message id="you_label">
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message id="type_reply">
        <source>Type your reply...</source>
        <translation>Escriba su respuesta…</translation>
    </message>
    <message id="send">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="sending">
        <source>Sending...</source>
        <translation>Enviando…</translation>
    </message>
    <message id="ticket_closed_message">
        <source>This ticket is closed and cannot receive replies</source>
        <translation>Este ticket está cerrado y no admite respuestas</translation>
    </message>
    <message id="reply_sent">
        <source>Reply sent successfully</source>
        <translation>Respuesta enviada correctamente</translation>
    </message>
    <message id="failed_send_reply">
        <source>Failed to send reply</source>
        <translation>No se ha podido enviar la respuesta</translation>
    </message>
    <message id="ticket_not_found">
        <source>Ticket not found</source>
        <translation>No se ha encontrado el ticket</translation>
    </message>
    <message id="failed_load_ticket">
        <source>Failed to load ticket</source>
        <translation>No se ha podido cargar el ticket</translation>
    </message>
    <message id="today_at">
        <source>Today at {time}</source>
        <translation>Hoy, {time}</translation>
    </message>
    <message id="yesterday_at">
        <source>Yesterday at {time}</source>
        <translation>Ayer, {time}</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message id="age_minutes">
        <source>{count}m ago</source>
        <translation>hace {count} min</translation>
    </message>
    <message id="age_hours">
        <source>{count}h ago</source>
        <translation>hace {count} h</translation>
    </message>
    <message id="age_days" numerus="yes">
        <source>{count}d ago</source>
        <translation>
            <numerusform>hace {count} día</numerusform>
            <numerusform>hace {count} días</numerusform>
        </translation>
    </message>
    <message id="create_support_ticket">
        <source>Create Support Ticket</source>
        <translation>Crear ticket de soporte</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message id="subject">
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message id="subject_hint">
        <source>Brief summary of your issue</source>
        <translation>Breve resumen de su problema</translation>
    </message>
    <message id="subject_required">
        <source>Please enter a subject</source>
        <translation>Escriba un asunto</translation>
    </message>
    <message id="subject_min_length">
        <source>Subject must be at least 5 characters</source>
        <translation>El asunto debe tener al menos 5 caracteres</translation>
    </message>
    <message id="subject_max_length">
        <source>Subject must be {max} characters or less</source>
        <translation>El asunto no puede superar los {max} caracteres</translation>
    </message>
    <message id="message">
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message id="message_hint">
        <source>Describe your issue in detail...</source>
        <translation>Describa su problema en detalle…</translation>
    </message>
    <message id="message_required">
        <source>Please enter a message</source>
        <translation>Escriba un mensaje</translation>
    </message>
    <message id="message_min_length">
        <source>Message must be at least 20 characters</source>
        <translation>El mensaje debe tener al menos 20 caracteres</translation>
    </message>
    <message id="ticket_created">
        <source>Support ticket created successfully</source>
        <translation>Ticket de soporte creado correctamente</translation>
    </message>
    <message id="ticket_create_failed">
        <source>Failed to create ticket. Please try again.</source>
        <translation>No se ha podido crear el ticket. Inténtelo de nuevo.</translation>
    </message>
    <message id="clipboard_paused">
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message id="clipboard_paused_tip">
        <source>Nothing you copy is recorded until you resume.</source>
        <translation>No se registra nada de lo que copie hasta que lo reanude.</translation>
    </message>
    <message id="include_fetched_pages" numerus="yes">
        <source>Include {count} pages fetched already</source>
        <translation>
            <numerusform>Incluir {count} página ya obtenida</numerusform>
            <numerusform>Incluir las {count} páginas ya obtenidas</numerusform>
        </translation>
    </message>
    <message id="copy_board_cleared">
        <source>Copy board cleared</source>
        <translation>Elementos copiados borrados</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="products_cleared">
        <source>All products were cleared</source>
        <translation>Se han borrado todos los productos</translation>
    </message>
    <message id="product_removed">
        <source>“{name}” was removed from the list</source>
        <translation>«{name}» se ha quitado de la lista</translation>
    </message>
    <message id="page_fetched">
        <source>Fetched</source>
        <translation>Obtenida</translation>
    </message>
    <message id="page_saved_service">
        <source>Saved to the Trovique service</source>
        <translation>Guardado en el servicio Trovique</translation>
    </message>
    <message id="page_saved_odoo">
        <source>Saved to Odoo</source>
        <translation>Guardado en Odoo</translation>
    </message>
    <message id="page_saved_shopify">
        <source>Saved to Shopify</source>
        <translation>Guardado en Shopify</translation>
    </message>
    <message id="fetch_again_title">
        <source>Page fetched already</source>
        <translation>Página ya obtenida</translation>
    </message>
    <message id="fetch_again_message">
        <source>A product was made from {address} in this session already. Fetch the page again into a new product?</source>
        <translation>Ya se ha creado un producto a partir de {address} en esta sesión. ¿Desea obtener la página de nuevo en un producto nuevo?</translation>
    </message>
    <message id="fetch_again">
        <source>Fetch again</source>
        <translation>Obtener de nuevo</translation>
    </message>
    <message id="duplicate_saved_same_sku">
        <source>“{existing}” with the SKU {sku} was saved from this computer on {date}. Save “{product}” again as a new product?</source>
        <translation>«{existing}», con el SKU {sku}, se guardó desde este equipo el {date}. ¿Desea guardar «{product}» de nuevo como producto nuevo?</translation>
    </message>
    <message id="duplicate_saved_same_page">
        <source>“{existing}” was saved from the same page on {date}. Save “{product}” again as a new product?</source>
        <translation>«{existing}» se guardó a partir de la misma página el {date}. ¿Desea guardar «{product}» de nuevo como producto nuevo?</translation>
    </message>
    <message id="duplicate_saved_same_name">
        <source>A product named “{existing}” was saved from this computer on {date}. Save “{product}” again as a new product?</source>
        <translation>Un producto llamado «{existing}» se guardó desde este equipo el {date}. ¿Desea guardar «{product}» de nuevo como producto nuevo?</translation>
    </message>
    <message id="remove_attribute_named">
        <source>Remove attribute {name}</source>
        <translation>Quitar el atributo {name}</translation>
    </message>
    <message id="page_fetched_no_data">
        <source>No product data on this page</source>
        <translation>No hay datos de producto en esta página</translation>
    </message>
    <message id="clear_field_named">
        <source>Clear {name}</source>
        <translation>Borrar «{name}»</translation>
    </message>
    <message id="fetch_step_page">
        <source>Download the page</source>
        <translation>Descargar la página</translation>
    </message>
    <message id="fetch_step_models">
        <source>Ask the language models</source>
        <translation>Consultar los modelos de lenguaje</translation>
    </message>
    <message id="fetch_step_model_named">
        <source>Ask {model}</source>
        <translation>Consultar {model}</translation>
    </message>
    <message id="fetch_step_no_models">
        <source>No language model set up</source>
        <translation>Ningún modelo de lenguaje configurado</translation>
    </message>
    <message id="fetch_step_rules">
        <source>Read the product by the rules</source>
        <translation>Leer el producto según las reglas</translation>
    </message>
    <message id="saving_to_service">
        <source>Saving to Trovique</source>
        <translation>Guardando en Trovique</translation>
    </message>
    <message id="saving_to_odoo">
        <source>Saving to Odoo · {database}</source>
        <translation>Guardando en Odoo · {database}</translation>
    </message>
    <message id="saving_to_shopify">
        <source>Saving to the Shopify store {store}</source>
        <translation>Guardando en la tienda Shopify {store}</translation>
    </message>
    <message id="product_saved">
        <source>Product saved successfully</source>
        <translation>Producto guardado correctamente</translation>
    </message>
    <message id="product_saved_to_service">
        <source>Saved to Trovique</source>
        <translation>Guardado en Trovique</translation>
    </message>
    <message id="product_saved_to_odoo">
        <source>Saved to Odoo · {database}</source>
        <translation>Guardado en Odoo · {database}</translation>
    </message>
    <message id="product_saved_to_shopify">
        <source>Saved to the Shopify store {store}</source>
        <translation>Guardado en la tienda Shopify {store}</translation>
    </message>
    <message id="open_in_odoo">
        <source>Open in Odoo</source>
        <translation>Abrir en Odoo</translation>
    </message>
    <message id="open_in_shopify">
        <source>Open in Shopify</source>
        <translation>Abrir en Shopify</translation>
    </message>
    <message id="open_page">
        <source>Open page</source>
        <translation>Abrir la página</translation>
    </message>
    <message id="open_page_named">
        <source>Open {name} in the browser</source>
        <translation>Abrir {name} en el navegador</translation>
    </message>
    <message id="picture_box_tip">
        <source>Click to put in the picture picked in the clipboard, or to see this one at full size; a picture dropped here goes in too</source>
        <translation>Haga clic para poner la imagen elegida en el portapapeles o para ver esta a tamaño completo; una imagen soltada aquí también se pone</translation>
    </message>
    <message id="picture_strip_empty">
        <source>Copy a picture in any program, or drop one here</source>
        <translation>Copie una imagen en cualquier programa o suéltela aquí</translation>
    </message>
    <message id="read_only_field_tip">
        <source>Optional fields are filled from the product page when it is fetched; they cannot be typed in</source>
        <translation>Los campos opcionales se rellenan desde la página del producto al obtenerla y no se pueden escribir</translation>
    </message>
    <message id="view_full_size">
        <source>View full size</source>
        <translation>Ver a tamaño completo</translation>
    </message>
    <message id="tooltip_with_keys">
        <source>{tip} ({keys})</source>
        <translation>{tip} ({keys})</translation>
    </message>
    <message id="keyboard_shortcuts">
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message id="shortcut_clip">
        <source>Save the product (Clip)</source>
        <translation>Guardar el producto (Clip)</translation>
    </message>
    <message id="shortcut_clip_all">
        <source>Save all products (Clip All)</source>
        <translation>Guardar todos los productos (Clip All)</translation>
    </message>
    <message id="shortcut_fetch">
        <source>Fetch the page address picked in the clipboard, else the newest one</source>
        <translation>Obtener la dirección de página elegida en el portapapeles o, si no, la más reciente</translation>
    </message>
    <message id="shortcut_add_product">
        <source>Add a product</source>
        <translation>Añadir un producto</translation>
    </message>
    <message id="shortcut_find_field">
        <source>Find a field</source>
        <translation>Buscar un campo</translation>
    </message>
    <message id="shortcut_pause_clipboard">
        <source>Pause or resume the clipboard</source>
        <translation>Pausar o reanudar el portapapeles</translation>
    </message>
    <message id="shortcut_help">
        <source>Open the help</source>
        <translation>Abrir la ayuda</translation>
    </message>
    <message id="search_clipboard">
        <source>Search the clipboard</source>
        <translation>Buscar en el portapapeles</translation>
    </message>
    <message id="clipboard_empty">
        <source>Copy a product page's address in any program</source>
        <translation>Copie la dirección de una página de producto en cualquier programa</translation>
    </message>
    <message id="clipboard_no_match">
        <source>No entry holds {query}</source>
        <translation>Ninguna entrada contiene {query}</translation>
    </message>
    <message id="status_connected">
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message id="status_not_connected">
        <source>Not signed in yet: sign in to save there</source>
        <translation>Aún sin iniciar sesión: inicie sesión para guardar allí</translation>
    </message>
    <message id="status_clipboard_paused">
        <source>Clipboard paused</source>
        <translation>Portapapeles en pausa</translation>
    </message>
    <message id="connected_to_service">
        <source>Connected to Trovique</source>
        <translation>Conectado a Trovique</translation>
    </message>
    <message id="connected_to_odoo">
        <source>Connected to Odoo · {database}</source>
        <translation>Conectado a Odoo · {database}</translation>
    </message>
    <message id="connected_to_shopify">
        <source>Connected to the Shopify store {store}</source>
        <translation>Conectado a la tienda Shopify {store}</translation>
    </message>
    <message id="open_product_page">
        <source>Open the page this product came from</source>
        <translation>Abrir la página de la que procede este producto</translation>
    </message>
    <message id="save_to_service_instead">
        <source>Save to Trovique instead</source>
        <translation>Guardar en Trovique en su lugar</translation>
    </message>
</context>
</TS>
