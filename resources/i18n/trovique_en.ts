<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="app_name">
        <source>Trovique</source>
        <translation>Trovique</translation>
    </message>
    <message id="app_subtitle">
        <source>Multi-CRM Product Management</source>
        <translation>Multi-CRM Product Management</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="success">
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message id="loading">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="loading_app">
        <source>Loading Trovique...</source>
        <translation>Loading Trovique...</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="english">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="french">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="german">
        <source>German</source>
        <translation>German</translation>
    </message>
    <message id="spanish">
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message id="polish">
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="choose_theme">
        <source>Choose Theme</source>
        <translation>Choose Theme</translation>
    </message>
    <message id="theme_ocean">
        <source>Ocean</source>
        <translation>Ocean</translation>
    </message>
    <message id="theme_ocean_description">
        <source>Calm cyan tones</source>
        <translation>Calm cyan tones</translation>
    </message>
    <message id="theme_sage">
        <source>Sage</source>
        <translation>Sage</translation>
    </message>
    <message id="theme_sage_description">
        <source>Soft green tones</source>
        <translation>Soft green tones</translation>
    </message>
    <message id="theme_mocha">
        <source>Mocha</source>
        <translation>Mocha</translation>
    </message>
    <message id="theme_mocha_description">
        <source>Warm brown tones</source>
        <translation>Warm brown tones</translation>
    </message>
    <message id="theme_slate">
        <source>Slate</source>
        <translation>Slate</translation>
    </message>
    <message id="theme_slate_description">
        <source>Neutral gray tones</source>
        <translation>Neutral gray tones</translation>
    </message>
    <message id="theme_rose">
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message id="theme_rose_description">
        <source>Soft pink tones</source>
        <translation>Soft pink tones</translation>
    </message>
    <message id="theme_amethyst">
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message id="theme_amethyst_description">
        <source>Rich purple tones</source>
        <translation>Rich purple tones</translation>
    </message>
    <message id="theme_midnight">
        <source>Dark Mode</source>
        <translation>Dark Mode</translation>
    </message>
    <message id="theme_midnight_description">
        <source>Easy on the eyes</source>
        <translation>Easy on the eyes</translation>
    </message>
    <message id="about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="about_legal">
        <source>© 2026 Trovique. All rights reserved.</source>
        <translation>© 2026 Trovique. All rights reserved.</translation>
    </message>
    <message id="version">
        <source>Version {version}</source>
        <translation>Version {version}</translation>
    </message>
    <message id="session_expired">
        <source>Session Expired</source>
        <translation>Session Expired</translation>
    </message>
    <message id="session_expired_message">
        <source>Your session has expired. Please log in again.</source>
        <translation>Your session has expired. Please log in again.</translation>
    </message>
    <message id="error_server">
        <source>Server error. Please try again later.</source>
        <translation>Server error. Please try again later.</translation>
    </message>
    <message id="error_invalid_request">
        <source>Invalid request. Please check your input.</source>
        <translation>Invalid request. Please check your input.</translation>
    </message>
    <message id="error_invalid_credentials">
        <source>Invalid email or password. Please try again.</source>
        <translation>Invalid email or password. Please try again.</translation>
    </message>
    <message id="error_access_denied">
        <source>Access denied. You don't have permission.</source>
        <translation>Access denied. You don't have permission.</translation>
    </message>
    <message id="error_not_found">
        <source>Service not found. Please try again later.</source>
        <translation>Service not found. Please try again later.</translation>
    </message>
    <message id="error_check_input">
        <source>Please check your input and try again.</source>
        <translation>Please check your input and try again.</translation>
    </message>
    <message id="error_too_many_attempts">
        <source>Too many attempts. Please wait a moment.</source>
        <translation>Too many attempts. Please wait a moment.</translation>
    </message>
    <message id="error_timeout">
        <source>Connection timed out. Please check your internet.</source>
        <translation>Connection timed out. Please check your internet.</translation>
    </message>
    <message id="error_certificate">
        <source>Security certificate error.</source>
        <translation>Security certificate error.</translation>
    </message>
    <message id="error_bad_response">
        <source>Invalid response from server.</source>
        <translation>Invalid response from server.</translation>
    </message>
    <message id="error_cancelled">
        <source>Request was cancelled.</source>
        <translation>Request was cancelled.</translation>
    </message>
    <message id="error_no_connection">
        <source>Unable to connect. Please check your internet.</source>
        <translation>Unable to connect. Please check your internet.</translation>
    </message>
    <message id="error_connection">
        <source>Connection error. Please try again.</source>
        <translation>Connection error. Please try again.</translation>
    </message>
    <message id="error_unexpected">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>An unexpected error occurred. Please try again.</translation>
    </message>
    <message id="user_info_timed_out">
        <source>User info request timed out</source>
        <translation>User info request timed out</translation>
    </message>
    <message id="crm_connection_timed_out">
        <source>CRM connection info request timed out</source>
        <translation>CRM connection info request timed out</translation>
    </message>
    <message id="field_schema_timed_out">
        <source>Field schema request timed out</source>
        <translation>Field schema request timed out</translation>
    </message>
    <message id="keychain_not_available">
        <source>The system keychain is not available ({error}). Trovique keeps your session and CRM credentials only there: unlock or start your keychain and try again.</source>
        <translation>The system keychain is not available ({error}). Trovique keeps your session and CRM credentials only there: unlock or start your keychain and try again.</translation>
    </message>
    <message id="login">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="logout">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="sign_in">
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message id="sign_in_with_email">
        <source>Sign in with Email</source>
        <translation>Sign in with Email</translation>
    </message>
    <message id="register">
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message id="back_to_oauth">
        <source>Back to OAuth</source>
        <translation>Back to OAuth</translation>
    </message>
    <message id="full_name">
        <source>Full Name</source>
        <translation>Full Name</translation>
    </message>
    <message id="please_enter_email">
        <source>Please enter your email</source>
        <translation>Please enter your email</translation>
    </message>
    <message id="please_enter_valid_email">
        <source>Please enter a valid email</source>
        <translation>Please enter a valid email</translation>
    </message>
    <message id="please_enter_password">
        <source>Please enter your password</source>
        <translation>Please enter your password</translation>
    </message>
    <message id="show_password">
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message id="hide_password">
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message id="please_enter_name">
        <source>Please enter your name</source>
        <translation>Please enter your name</translation>
    </message>
    <message id="password_min_length">
        <source>Password must be at least 8 characters</source>
        <translation>Password must be at least 8 characters</translation>
    </message>
    <message id="no_oauth_providers">
        <source>No OAuth providers configured</source>
        <translation>No OAuth providers configured</translation>
    </message>
    <message id="use_email_password">
        <source>Please use email/password authentication</source>
        <translation>Please use email/password authentication</translation>
    </message>
    <message id="sign_in_with">
        <source>Sign in with {provider}</source>
        <translation>Sign in with {provider}</translation>
    </message>
    <message id="or_sign_in_with">
        <source>Or sign in with</source>
        <translation>Or sign in with</translation>
    </message>
    <message id="or_register_with">
        <source>Or register with</source>
        <translation>Or register with</translation>
    </message>
    <message id="register_with">
        <source>Register with {provider}</source>
        <translation>Register with {provider}</translation>
    </message>
    <message id="error_loading_providers">
        <source>Error loading providers</source>
        <translation>Error loading providers</translation>
    </message>
    <message id="no_oauth_providers_configured">
        <source>No OAuth providers configured</source>
        <translation>No OAuth providers configured</translation>
    </message>
    <message id="please_use_email_password">
        <source>Please use email/password authentication</source>
        <translation>Please use email/password authentication</translation>
    </message>
    <message id="sign_in_with_provider">
        <source>Sign in with {provider}</source>
        <translation>Sign in with {provider}</translation>
    </message>
    <message id="register_mode">
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message id="sign_in_mode">
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message id="remember_me">
        <source>Remember me for 30 days</source>
        <translation>Remember me for 30 days</translation>
    </message>
    <message id="auth_failed">
        <source>Authentication failed</source>
        <translation>Authentication failed</translation>
    </message>
    <message id="auth_cancelled">
        <source>Authentication cancelled</source>
        <translation>Authentication cancelled</translation>
    </message>
    <message id="oauth_no_code">
        <source>No authorization code received</source>
        <translation>No authorization code received</translation>
    </message>
    <message id="oauth_state_mismatch">
        <source>State mismatch - possible CSRF attack</source>
        <translation>State mismatch - possible CSRF attack</translation>
    </message>
    <message id="oauth_no_account">
        <source>No account found for {email}. Please register first, then sign in with {provider}.</source>
        <translation>No account found for {email}. Please register first, then sign in with {provider}.</translation>
    </message>
    <message id="sign_in_cancelled">
        <source>The sign-in was cancelled</source>
        <translation>The sign-in was cancelled</translation>
    </message>
    <message id="sign_in_ended">
        <source>The sign-in was cancelled: the program ends</source>
        <translation>The sign-in was cancelled: the program ends</translation>
    </message>
    <message id="sign_in_timed_out">
        <source>The sign-in timed out in the browser</source>
        <translation>The sign-in timed out in the browser</translation>
    </message>
    <message id="sign_in_window_failed">
        <source>The sign-in window could not be opened</source>
        <translation>The sign-in window could not be opened</translation>
    </message>
    <message id="sign_in_no_browser">
        <source>No web browser could be opened for the sign-in</source>
        <translation>No web browser could be opened for the sign-in</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirm Password</translation>
    </message>
    <message id="please_confirm_password">
        <source>Please confirm your password</source>
        <translation>Please confirm your password</translation>
    </message>
    <message id="passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message id="email_already_registered">
        <source>This email is already registered.</source>
        <translation>This email is already registered.</translation>
    </message>
    <message id="email_or_password_incorrect">
        <source>Email or password incorrect.</source>
        <translation>Email or password incorrect.</translation>
    </message>
    <message id="create_account">
        <source>Create Account</source>
        <translation>Create Account</translation>
    </message>
    <message id="password_min_12_chars">
        <source>Password must be at least 12 characters long</source>
        <translation>Password must be at least 12 characters long</translation>
    </message>
    <message id="password_too_common">
        <source>This password is too common. Please choose a more unique password.</source>
        <translation>This password is too common. Please choose a more unique password.</translation>
    </message>
    <message id="password_repeating_chars">
        <source>Password cannot have more than 2 identical characters in a row</source>
        <translation>Password cannot have more than 2 identical characters in a row</translation>
    </message>
    <message id="password_sequential_numbers">
        <source>Password cannot contain 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232)</source>
        <translation>Password cannot contain 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232)</translation>
    </message>
    <message id="password_requirements">
        <source>Password must be at least 12 characters long, with no more than 2 identical characters in a row and no 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232).</source>
        <translation>Password must be at least 12 characters long, with no more than 2 identical characters in a row and no 4 digits in a row that each differ by 1 from the one before (such as 1234, 4321 or 1232).</translation>
    </message>
    <message id="two_factor_title">
        <source>Two-Factor Authentication</source>
        <translation>Two-Factor Authentication</translation>
    </message>
    <message id="two_factor_enter_code">
        <source>Verification Code</source>
        <translation>Verification Code</translation>
    </message>
    <message id="two_factor_enter_authenticator">
        <source>Enter the code from your authenticator app</source>
        <translation>Enter the code from your authenticator app</translation>
    </message>
    <message id="two_factor_code_sent">
        <source>A verification code has been sent to your email</source>
        <translation>A verification code has been sent to your email</translation>
    </message>
    <message id="two_factor_verify">
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message id="two_factor_invalid_code">
        <source>Invalid verification code. Please try again.</source>
        <translation>Invalid verification code. Please try again.</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="two_factor_back_to_login">
        <source>Back to Login</source>
        <translation>Back to Login</translation>
    </message>
    <message id="data_processing_consent">
        <source>Data Processing Consent</source>
        <translation>Data Processing Consent</translation>
    </message>
    <message id="technical_required">
        <source>Technical (Required)</source>
        <translation>Technical (Required)</translation>
    </message>
    <message id="technical_description">
        <source>Essential data processing for the service to function.</source>
        <translation>Essential data processing for the service to function.</translation>
    </message>
    <message id="analytics_optional">
        <source>Analytics (Optional)</source>
        <translation>Analytics (Optional)</translation>
    </message>
    <message id="analytics_description">
        <source>Anonymized usage data to improve the app.</source>
        <translation>Anonymized usage data to improve the app.</translation>
    </message>
    <message id="marketing_optional">
        <source>Marketing (Optional)</source>
        <translation>Marketing (Optional)</translation>
    </message>
    <message id="marketing_description">
        <source>Receive product updates and promotional communications.</source>
        <translation>Receive product updates and promotional communications.</translation>
    </message>
    <message id="consent_dialog_title">
        <source>Data Preferences</source>
        <translation>Data Preferences</translation>
    </message>
    <message id="consent_dialog_description">
        <source>Please review and confirm your data processing preferences. You can change these at any time in Settings.</source>
        <translation>Please review and confirm your data processing preferences. You can change these at any time in Settings.</translation>
    </message>
    <message id="consent_technical_description">
        <source>Required for login, security, and app functionality.</source>
        <translation>Required for login, security, and app functionality.</translation>
    </message>
    <message id="consent_analytics_description">
        <source>Usage data helps us improve features and fix bugs.</source>
        <translation>Usage data helps us improve features and fix bugs.</translation>
    </message>
    <message id="consent_marketing_description">
        <source>Product updates, tips, and promotional offers.</source>
        <translation>Product updates, tips, and promotional offers.</translation>
    </message>
    <message id="consent_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="manage_consent">
        <source>Data Preferences</source>
        <translation>Data Preferences</translation>
    </message>
    <message id="products">
        <source>Products</source>
        <translation>Products</translation>
    </message>
    <message id="current_product">
        <source>Current product</source>
        <translation>Current product</translation>
    </message>
    <message id="untitled_product">
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message id="remove_product">
        <source>Remove product</source>
        <translation>Remove product</translation>
    </message>
    <message id="remove_product_named">
        <source>Remove product {name}</source>
        <translation>Remove product {name}</translation>
    </message>
    <message id="search_products">
        <source>Search products...</source>
        <translation>Search products...</translation>
    </message>
    <message id="create_product">
        <source>Create Product</source>
        <translation>Create Product</translation>
    </message>
    <message id="update_product">
        <source>Update Product</source>
        <translation>Update Product</translation>
    </message>
    <message id="delete_product">
        <source>Delete Product</source>
        <translation>Delete Product</translation>
    </message>
    <message id="product_name">
        <source>Product Name</source>
        <translation>Product Name</translation>
    </message>
    <message id="product_category">
        <source>Product Category</source>
        <translation>Product Category</translation>
    </message>
    <message id="sales_price">
        <source>Sales Price</source>
        <translation>Sales Price</translation>
    </message>
    <message id="product_type">
        <source>Product Type</source>
        <translation>Product Type</translation>
    </message>
    <message id="brand">
        <source>Brand</source>
        <translation>Brand</translation>
    </message>
    <message id="modify">
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message id="add_product">
        <source>Add Product</source>
        <translation>Add Product</translation>
    </message>
    <message id="general_info">
        <source>General Information</source>
        <translation>General Information</translation>
    </message>
    <message id="attributes">
        <source>Attributes</source>
        <translation>Attributes</translation>
    </message>
    <message id="images">
        <source>Images</source>
        <translation>Images</translation>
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
        <translation>No optional fields</translation>
    </message>
    <message id="field_required">
        <source>This field is required</source>
        <translation>This field is required</translation>
    </message>
    <message id="validation_required_fields_missing">
        <source>Please fill in all required fields before saving</source>
        <translation>Please fill in all required fields before saving</translation>
    </message>
    <message id="search_fields">
        <source>Search fields...</source>
        <translation>Search fields...</translation>
    </message>
    <message id="required_fields">
        <source>Required fields</source>
        <translation>Required fields</translation>
    </message>
    <message id="other_fields">
        <source>Other fields</source>
        <translation>Other fields</translation>
    </message>
    <message id="attribute_name">
        <source>Attribute Name</source>
        <translation>Attribute Name</translation>
    </message>
    <message id="attribute_values">
        <source>Attribute Values (comma separated)</source>
        <translation>Attribute Values (comma separated)</translation>
    </message>
    <message id="add_attribute">
        <source>Add Attribute</source>
        <translation>Add Attribute</translation>
    </message>
    <message id="clip">
        <source>Clip</source>
        <translation>Clip</translation>
    </message>
    <message id="clip_all">
        <source>Clip All</source>
        <translation>Clip All</translation>
    </message>
    <message id="drafts_restored">
        <source>Unsaved products from your last session have been restored.</source>
        <translation>Unsaved products from your last session have been restored.</translation>
    </message>
    <message id="copied_text_cut">
        <source>The copied text was longer than 1 MB: only its first megabyte was kept.</source>
        <translation>The copied text was longer than 1 MB: only its first megabyte was kept.</translation>
    </message>
    <message id="service_product_answer_unreadable">
        <source>The service's answer to a new product is not an object</source>
        <translation>The service's answer to a new product is not an object</translation>
    </message>
    <message id="service_answer_no_tokens">
        <source>The service's answer holds no session tokens</source>
        <translation>The service's answer holds no session tokens</translation>
    </message>
    <message id="service_answer_no_user">
        <source>The service's answer holds no user record</source>
        <translation>The service's answer holds no user record</translation>
    </message>
    <message id="service_user_no_id">
        <source>The service's user record has no id</source>
        <translation>The service's user record has no id</translation>
    </message>
    <message id="service_answer_no_company">
        <source>The service's answer names no company</source>
        <translation>The service's answer names no company</translation>
    </message>
    <message id="keychain_unavailable">
        <source>The system keychain is locked or unavailable, so the product cannot be saved. Unlock it and try again: your products stay in the list.</source>
        <translation>The system keychain is locked or unavailable, so the product cannot be saved. Unlock it and try again: your products stay in the list.</translation>
    </message>
    <message id="consent_not_saved">
        <source>Your privacy choices could not be saved. Please try again later in Settings.</source>
        <translation>Your privacy choices could not be saved. Please try again later in Settings.</translation>
    </message>
    <message id="continue_in_browser">
        <source>Continue in your browser…</source>
        <translation>Continue in your browser…</translation>
    </message>
    <message id="continue_in_browser_message">
        <source>Sign in on the page that opened in your web browser. Trovique continues automatically once you are done.</source>
        <translation>Sign in on the page that opened in your web browser. Trovique continues automatically once you are done.</translation>
    </message>
    <message id="open_again">
        <source>Open again</source>
        <translation>Open again</translation>
    </message>
    <message id="clear_all">
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message id="confirm_action">
        <source>Confirm Action</source>
        <translation>Confirm Action</translation>
    </message>
    <message id="confirm_clear_all">
        <source>Are you sure you want to clear all data?</source>
        <translation>Are you sure you want to clear all data?</translation>
    </message>
    <message id="tooltip_save_product">
        <source>Save current product to your CRM</source>
        <translation>Save current product to your CRM</translation>
    </message>
    <message id="tooltip_save_all_products">
        <source>Save all products to your CRM</source>
        <translation>Save all products to your CRM</translation>
    </message>
    <message id="tooltip_clear_all_products">
        <source>Clear all products data</source>
        <translation>Clear all products data</translation>
    </message>
    <message id="tooltip_clear_field">
        <source>Clear field</source>
        <translation>Clear field</translation>
    </message>
    <message id="tooltip_send_feedback">
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message id="send_feedback">
        <source>Send Feedback</source>
        <translation>Send Feedback</translation>
    </message>
    <message id="feedback_rating">
        <source>How would you rate your experience?</source>
        <translation>How would you rate your experience?</translation>
    </message>
    <message id="feedback_stars" numerus="yes">
        <source>{count} stars</source>
        <translation>
            <numerusform>{count} star</numerusform>
            <numerusform>{count} stars</numerusform>
        </translation>
    </message>
    <message id="feedback_comment">
        <source>Tell us more (optional)</source>
        <translation>Tell us more (optional)</translation>
    </message>
    <message id="feedback_comment_hint">
        <source>What do you like? What could be improved?</source>
        <translation>What do you like? What could be improved?</translation>
    </message>
    <message id="feedback_rating_missing">
        <source>Please select a rating</source>
        <translation>Please select a rating</translation>
    </message>
    <message id="feedback_thanks">
        <source>Thank you for your feedback!</source>
        <translation>Thank you for your feedback!</translation>
    </message>
    <message id="feedback_failed">
        <source>Failed to submit feedback. Please try again.</source>
        <translation>Failed to submit feedback. Please try again.</translation>
    </message>
    <message id="tooltip_show_tutorial">
        <source>Show tutorial</source>
        <translation>Show tutorial</translation>
    </message>
    <message id="tooltip_pause_clipboard">
        <source>Pause clipboard monitoring</source>
        <translation>Pause clipboard monitoring</translation>
    </message>
    <message id="tooltip_resume_clipboard">
        <source>Resume clipboard monitoring</source>
        <translation>Resume clipboard monitoring</translation>
    </message>
    <message id="tooltip_no_product_data">
        <source>No product data to save</source>
        <translation>No product data to save</translation>
    </message>
    <message id="duplicate_product_title">
        <source>Product already exists</source>
        <translation>Product already exists</translation>
    </message>
    <message id="duplicate_product_same_sku">
        <source>A product with the SKU {sku} already exists: “{existing}”. Save “{product}” as a new product anyway?</source>
        <translation>A product with the SKU {sku} already exists: “{existing}”. Save “{product}” as a new product anyway?</translation>
    </message>
    <message id="duplicate_product_same_name">
        <source>A product named “{existing}” already exists. Save “{product}” as a new product anyway?</source>
        <translation>A product named “{existing}” already exists. Save “{product}” as a new product anyway?</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>Save anyway</translation>
    </message>
    <message id="skip_duplicate">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message id="skip_all_duplicates">
        <source>Skip all duplicates</source>
        <translation>Skip all duplicates</translation>
    </message>
    <message id="duplicate_skipped">
        <source>Not saved: the product stays in the list</source>
        <translation>Not saved: the product stays in the list</translation>
    </message>
    <message id="duplicates_skipped_count" numerus="yes">
        <source>{count} products were skipped because they already exist; they stay in the list.</source>
        <translation>
            <numerusform>{count} product was skipped because it already exists; it stays in the list.</numerusform>
            <numerusform>{count} products were skipped because they already exist; they stay in the list.</numerusform>
        </translation>
    </message>
    <message id="no_product_saved">
        <source>No product was saved</source>
        <translation>No product was saved</translation>
    </message>
    <message id="save_failed_title">
        <source>Error saving product {product}</source>
        <translation>Error saving product {product}</translation>
    </message>
    <message id="unnamed_product">
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message id="product_number">
        <source>Product {number}</source>
        <translation>Product {number}</translation>
    </message>
    <message id="all_products_saved" numerus="yes">
        <source>All {count} products saved successfully!</source>
        <translation>
            <numerusform>{count} product saved successfully!</numerusform>
            <numerusform>All {count} products saved successfully!</numerusform>
        </translation>
    </message>
    <message id="products_saved_count" numerus="yes">
        <source>{count} products saved successfully.</source>
        <translation>
            <numerusform>{count} product saved successfully.</numerusform>
            <numerusform>{count} products saved successfully.</numerusform>
        </translation>
    </message>
    <message id="products_failed_count" numerus="yes">
        <source>{count} failed:</source>
        <translation>
            <numerusform>{count} failed:</numerusform>
            <numerusform>{count} failed:</numerusform>
        </translation>
    </message>
    <message id="save_all_failed" numerus="yes">
        <source>Failed to save {count} products:</source>
        <translation>
            <numerusform>Failed to save {count} product:</numerusform>
            <numerusform>Failed to save {count} products:</numerusform>
        </translation>
    </message>
    <message id="failed_product_line">
        <source>• {product}: {reason}</source>
        <translation>• {product}: {reason}</translation>
    </message>
    <message id="more_failures" numerus="yes">
        <source>...and {count} more</source>
        <translation>
            <numerusform>...and {count} more</numerusform>
            <numerusform>...and {count} more</numerusform>
        </translation>
    </message>
    <message id="failed_products_remain">
        <source>Failed products remain in the list.</source>
        <translation>Failed products remain in the list.</translation>
    </message>
    <message id="partial_success">
        <source>Partial Success</source>
        <translation>Partial Success</translation>
    </message>
    <message id="unknown_error">
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message id="store_sign_in_expired">
        <source>Your sign-in to the store has expired. Connect the store again to save.</source>
        <translation>Your sign-in to the store has expired. Connect the store again to save.</translation>
    </message>
    <message id="unsaved_work_title">
        <source>Unsaved Work</source>
        <translation>Unsaved Work</translation>
    </message>
    <message id="unsaved_work_message">
        <source>You began to fill in the product. Are you sure you want to disconnect? You will lose your work.</source>
        <translation>You began to fill in the product. Are you sure you want to disconnect? You will lose your work.</translation>
    </message>
    <message id="unsaved_products_title">
        <source>Unsaved Products</source>
        <translation>Unsaved Products</translation>
    </message>
    <message id="unsaved_products_message" numerus="yes">
        <source>You have {count} unsaved products. They will be lost if you log out.</source>
        <translation>
            <numerusform>You have {count} unsaved product. It will be lost if you log out.</numerusform>
            <numerusform>You have {count} unsaved products. They will be lost if you log out.</numerusform>
        </translation>
    </message>
    <message id="log_out_anyway">
        <source>Log out anyway</source>
        <translation>Log out anyway</translation>
    </message>
    <message id="help_support">
        <source>Help &amp; Support</source>
        <translation>Help &amp; Support</translation>
    </message>
    <message id="clear_copy_board">
        <source>Clear copy board</source>
        <translation>Clear copy board</translation>
    </message>
    <message id="delete_named">
        <source>Delete {name}</source>
        <translation>Delete {name}</translation>
    </message>
    <message id="copied_image_number">
        <source>Image {number}</source>
        <translation>Image {number}</translation>
    </message>
    <message id="clipboard_image_hint">
        <source>If the copied image doesn't appear, please try using a different browser</source>
        <translation>If the copied image doesn't appear, please try using a different browser</translation>
    </message>
    <message id="fetch_product_data">
        <source>Fetch product data</source>
        <translation>Fetch product data</translation>
    </message>
    <message id="fetch_product_data_from">
        <source>Fetch product data from {name}</source>
        <translation>Fetch product data from {name}</translation>
    </message>
    <message id="ai_setup_in_progress">
        <source>AI setup in progress</source>
        <translation>AI setup in progress</translation>
    </message>
    <message id="fetching_product_data">
        <source>Fetching product data...</source>
        <translation>Fetching product data...</translation>
    </message>
    <message id="product_data_found">
        <source>Product data found</source>
        <translation>Product data found</translation>
    </message>
    <message id="product_data_found_ai">
        <source>Product data extracted (AI: {provider})</source>
        <translation>Product data extracted (AI: {provider})</translation>
    </message>
    <message id="product_data_found_rule_based">
        <source>Product data extracted (rule-based)</source>
        <translation>Product data extracted (rule-based)</translation>
    </message>
    <message id="product_data_found_ai_fallback">
        <source>AI unavailable: {reason}. Used rule-based extraction.</source>
        <translation>AI unavailable: {reason}. Used rule-based extraction.</translation>
    </message>
    <message id="ai_not_configured">
        <source>AI not configured or disabled</source>
        <translation>AI not configured or disabled</translation>
    </message>
    <message id="ai_all_failed">
        <source>All AI providers failed</source>
        <translation>All AI providers failed</translation>
    </message>
    <message id="ai_config_not_loaded">
        <source>Failed to load AI configuration</source>
        <translation>Failed to load AI configuration</translation>
    </message>
    <message id="ai_page_not_fetched">
        <source>Failed to fetch URL</source>
        <translation>Failed to fetch URL</translation>
    </message>
    <message id="ai_page_not_readable">
        <source>{address}: the page cannot be read by a model</source>
        <translation>{address}: the page cannot be read by a model</translation>
    </message>
    <message id="ai_address_not_secure">
        <source>The address of {provider} does not use https: {host}</source>
        <translation>The address of {provider} does not use https: {host}</translation>
    </message>
    <message id="ai_empty_answer">
        <source>Empty response from {provider}</source>
        <translation>Empty response from {provider}</translation>
    </message>
    <message id="ai_model_said">
        <source>{message}</source>
        <translation>{message}</translation>
    </message>
    <message id="ai_ollama_failed">
        <source>Ollama request failed</source>
        <translation>Ollama request failed</translation>
    </message>
    <message id="ai_answer_not_json">
        <source>Failed to parse AI response as JSON</source>
        <translation>Failed to parse AI response as JSON</translation>
    </message>
    <message id="ai_answer_unexpected">
        <source>The answer of {provider} has an unexpected shape</source>
        <translation>The answer of {provider} has an unexpected shape</translation>
    </message>
    <message id="extracting_product_data">
        <source>Extracting product data…</source>
        <translation>Extracting product data…</translation>
    </message>
    <message id="no_product_data_found">
        <source>No product data found at this URL</source>
        <translation>No product data found at this URL</translation>
    </message>
    <message id="page_timed_out">
        <source>The page did not answer in time: it timed out after {seconds} seconds</source>
        <translation>The page did not answer in time: it timed out after {seconds} seconds</translation>
    </message>
    <message id="page_too_large">
        <source>The page is too large to read: more than {megabytes} MB</source>
        <translation>The page is too large to read: more than {megabytes} MB</translation>
    </message>
    <message id="page_too_long_to_read">
        <source>The page took too long to read</source>
        <translation>The page took too long to read</translation>
    </message>
    <message id="page_answered_status">
        <source>The page could not be fetched: it answered with status {status}</source>
        <translation>The page could not be fetched: it answered with status {status}</translation>
    </message>
    <message id="page_unreachable">
        <source>The page could not be reached</source>
        <translation>The page could not be reached</translation>
    </message>
    <message id="page_not_decoded">
        <source>The page {address} cannot be decoded</source>
        <translation>The page {address} cannot be decoded</translation>
    </message>
    <message id="fetch_all_pages" numerus="yes">
        <source>Fetch all {count} pages</source>
        <translation>
            <numerusform>Fetch {count} page</numerusform>
            <numerusform>Fetch all {count} pages</numerusform>
        </translation>
    </message>
    <message id="fetch_all_pages_tooltip">
        <source>Fetch the product data from every copied URL, one new product per URL</source>
        <translation>Fetch the product data from every copied URL, one new product per URL</translation>
    </message>
    <message id="fetch_all_progress">
        <source>Fetching page {current} of {total}</source>
        <translation>Fetching page {current} of {total}</translation>
    </message>
    <message id="fetch_all_stopping">
        <source>Stopping after this page…</source>
        <translation>Stopping after this page…</translation>
    </message>
    <message id="fetch_all_result" numerus="yes">
        <source>Product data found on {found} of {count} pages</source>
        <translation>
            <numerusform>Product data found on {found} of {count} page</numerusform>
            <numerusform>Product data found on {found} of {count} pages</numerusform>
        </translation>
    </message>
    <message id="fetch_all_cancelled" numerus="yes">
        <source>Cancelled after {done} of {count} pages; product data found on {found}</source>
        <translation>
            <numerusform>Cancelled after {done} of {count} page; product data found on {found}</numerusform>
            <numerusform>Cancelled after {done} of {count} pages; product data found on {found}</numerusform>
        </translation>
    </message>
    <message id="extraction_failed">
        <source>Extraction failed: {error}</source>
        <translation>Extraction failed: {error}</translation>
    </message>
    <message id="no_crm_admin">
        <source>No CRM connection configured. Please connect to {website} to configure your CRM connection.</source>
        <translation>No CRM connection configured. Please connect to {website} to configure your CRM connection.</translation>
    </message>
    <message id="no_crm_user">
        <source>Please contact your admin to configure a CRM connection.</source>
        <translation>Please contact your admin to configure a CRM connection.</translation>
    </message>
    <message id="crm_load_failed">
        <source>Your company's CRM settings could not be loaded: {reason}</source>
        <translation>Your company's CRM settings could not be loaded: {reason}</translation>
    </message>
    <message id="value_source_structured_data">
        <source>structured data</source>
        <translation>structured data</translation>
    </message>
    <message id="value_source_page">
        <source>page</source>
        <translation>page</translation>
    </message>
    <message id="value_price_sale">
        <source>sale</source>
        <translation>sale</translation>
    </message>
    <message id="value_price_regular">
        <source>regular</source>
        <translation>regular</translation>
    </message>
    <message id="value_price_from">
        <source>from</source>
        <translation>from</translation>
    </message>
    <message id="value_price_to">
        <source>to</source>
        <translation>to</translation>
    </message>
    <message id="variants_limited">
        <source>The page states more variants than a product can have (at most 3 options and 2,048 variants): the first ones were kept.</source>
        <translation>The page states more variants than a product can have (at most 3 options and 2,048 variants): the first ones were kept.</translation>
    </message>
    <message id="value_source_ai">
        <source>AI: {provider}</source>
        <translation>AI: {provider}</translation>
    </message>
    <message id="configure_crm">
        <source>Configure CRM</source>
        <translation>Configure CRM</translation>
    </message>
    <message id="crm_login">
        <source>CRM Login</source>
        <translation>CRM Login</translation>
    </message>
    <message id="crm_login_description">
        <source>Enter your CRM credentials to access product data. Your credentials are stored securely on this device.</source>
        <translation>Enter your CRM credentials to access product data. Your credentials are stored securely on this device.</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message id="username_required">
        <source>Please enter your username</source>
        <translation>Please enter your username</translation>
    </message>
    <message id="password_required">
        <source>Please enter your password</source>
        <translation>Please enter your password</translation>
    </message>
    <message id="odoo_address_not_secure">
        <source>The Odoo address must start with https://</source>
        <translation>The Odoo address must start with https://</translation>
    </message>
    <message id="api_key">
        <source>API Key</source>
        <translation>API Key</translation>
    </message>
    <message id="api_key_required">
        <source>Please enter your API key</source>
        <translation>Please enter your API key</translation>
    </message>
    <message id="odoo_api_key_help">
        <source>Make a key in Odoo under Preferences → Account Security → New API Key (it lasts at most three months). Your Odoo password is never asked for.</source>
        <translation>Make a key in Odoo under Preferences → Account Security → New API Key (it lasts at most three months). Your Odoo password is never asked for.</translation>
    </message>
    <message id="odoo_password_help">
        <source>Odoo 13 and older have no API keys: this field takes your Odoo password.</source>
        <translation>Odoo 13 and older have no API keys: this field takes your Odoo password.</translation>
    </message>
    <message id="odoo_plain_http_title">
        <source>Unencrypted connection</source>
        <translation>Unencrypted connection</translation>
    </message>
    <message id="odoo_plain_http_question">
        <source>This Odoo address is not encrypted: your API key crosses your network in the clear. Connect anyway?</source>
        <translation>This Odoo address is not encrypted: your API key crosses your network in the clear. Connect anyway?</translation>
    </message>
    <message id="connect_anyway">
        <source>Connect anyway</source>
        <translation>Connect anyway</translation>
    </message>
    <message id="odoo_plain_http_declined">
        <source>Nothing was sent: the connection to this Odoo address is not encrypted.</source>
        <translation>Nothing was sent: the connection to this Odoo address is not encrypted.</translation>
    </message>
    <message id="odoo_password_replaced">
        <source>Trovique now signs in to Odoo with an API key instead of your password. Make a key in Odoo and sign in again; your products stay here.</source>
        <translation>Trovique now signs in to Odoo with an API key instead of your password. Make a key in Odoo and sign in again; your products stay here.</translation>
    </message>
    <message id="odoo_not_odoo">
        <source>{address} does not answer as an Odoo server. Check the Odoo address in your company's CRM settings.</source>
        <translation>{address} does not answer as an Odoo server. Check the Odoo address in your company's CRM settings.</translation>
    </message>
    <message id="odoo_unreachable">
        <source>Odoo at {address} could not be reached: {cause}</source>
        <translation>Odoo at {address} could not be reached: {cause}</translation>
    </message>
    <message id="odoo_server_error">
        <source>The Odoo server answered with an error (HTTP {status}). Please try again later.</source>
        <translation>The Odoo server answered with an error (HTTP {status}). Please try again later.</translation>
    </message>
    <message id="odoo_key_refused">
        <source>Odoo refused the API key: it may have expired or been deleted. Make a new key in Odoo (Preferences → Account Security → New API Key) and sign in again.</source>
        <translation>Odoo refused the API key: it may have expired or been deleted. Make a new key in Odoo (Preferences → Account Security → New API Key) and sign in again.</translation>
    </message>
    <message id="odoo_login_refused">
        <source>Odoo refused this username and API key. Check both; the key may have expired.</source>
        <translation>Odoo refused this username and API key. Check both; the key may have expired.</translation>
    </message>
    <message id="odoo_password_refused">
        <source>Odoo refused this username and password.</source>
        <translation>Odoo refused this username and password.</translation>
    </message>
    <message id="odoo_database_unknown">
        <source>The Odoo server has no database “{database}”. Check the database name in your company's CRM settings.</source>
        <translation>The Odoo server has no database “{database}”. Check the database name in your company's CRM settings.</translation>
    </message>
    <message id="odoo_access_denied">
        <source>Your Odoo user may not do this. Odoo says: {message}</source>
        <translation>Your Odoo user may not do this. Odoo says: {message}</translation>
    </message>
    <message id="odoo_refused">
        <source>Odoo refused the request: {message}</source>
        <translation>Odoo refused the request: {message}</translation>
    </message>
    <message id="odoo_bad_answer">
        <source>Odoo gave an answer that Trovique cannot read ({detail}).</source>
        <translation>Odoo gave an answer that Trovique cannot read ({detail}).</translation>
    </message>
    <message id="odoo_address_refused">
        <source>The Odoo address {address} is not encrypted: it must start with https://. Nothing was sent.</source>
        <translation>The Odoo address {address} is not encrypted: it must start with https://. Nothing was sent.</translation>
    </message>
    <message id="odoo_plain_http_refused">
        <source>The Odoo address {address} is not encrypted, and connecting to it unencrypted was not allowed. Nothing was sent.</source>
        <translation>The Odoo address {address} is not encrypted, and connecting to it unencrypted was not allowed. Nothing was sent.</translation>
    </message>
    <message id="odoo_picture_too_large">
        <source>The picture has {megapixels} megapixels; Odoo takes at most 50. Please use a smaller picture.</source>
        <translation>The picture has {megapixels} megapixels; Odoo takes at most 50. Please use a smaller picture.</translation>
    </message>
    <message id="odoo_not_signed_in">
        <source>Not signed in to Odoo. Sign in again to save.</source>
        <translation>Not signed in to Odoo. Sign in again to save.</translation>
    </message>
    <message id="odoo_references_removed">
        <source>Odoo did not take the variants' references, so the product was removed from Odoo again: {cause}</source>
        <translation>Odoo did not take the variants' references, so the product was removed from Odoo again: {cause}</translation>
    </message>
    <message id="odoo_references_kept">
        <source>Odoo did not take the variants' references, and the product stays in Odoo without them: {cause}</source>
        <translation>Odoo did not take the variants' references, and the product stays in Odoo without them: {cause}</translation>
    </message>
    <message id="connect_to_crm">
        <source>Connect to CRM</source>
        <translation>Connect to CRM</translation>
    </message>
    <message id="shopify_login_description">
        <source>Connect with your Shopify staff account to access product data. You will be redirected to Shopify to authorize access.</source>
        <translation>Connect with your Shopify staff account to access product data. You will be redirected to Shopify to authorize access.</translation>
    </message>
    <message id="connect_with_shopify">
        <source>Connect with Shopify</source>
        <translation>Connect with Shopify</translation>
    </message>
    <message id="crm_not_configured">
        <source>CRM connection not configured. Please configure CRM in the Admin Portal.</source>
        <translation>CRM connection not configured. Please configure CRM in the Admin Portal.</translation>
    </message>
    <message id="shopify_store_not_configured">
        <source>Shopify store domain not configured</source>
        <translation>Shopify store domain not configured</translation>
    </message>
    <message id="shopify_client_id_not_configured">
        <source>Shopify client ID not configured</source>
        <translation>Shopify client ID not configured</translation>
    </message>
    <message id="shopify_auth_failed">
        <source>Shopify authentication failed</source>
        <translation>Shopify authentication failed</translation>
    </message>
    <message id="shopify_missing_token">
        <source>Missing access token or shop domain</source>
        <translation>Missing access token or shop domain</translation>
    </message>
    <message id="shopify_no_token">
        <source>The code exchange gave no access token</source>
        <translation>The code exchange gave no access token</translation>
    </message>
    <message id="connecting">
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message id="shopify_own_app_title">
        <source>Or with the store's own app</source>
        <translation>Or with the store's own app</translation>
    </message>
    <message id="shopify_own_app_description">
        <source>If the store's app settings keep Trovique's app out, create an app for this store in Shopify's Dev Dashboard, install it on the store, and enter its Client ID and Client secret here. An Admin API access token made in the store's admin (shpat_…) works in place of the secret.</source>
        <translation>If the store's app settings keep Trovique's app out, create an app for this store in Shopify's Dev Dashboard, install it on the store, and enter its Client ID and Client secret here. An Admin API access token made in the store's admin (shpat_…) works in place of the secret.</translation>
    </message>
    <message id="shopify_store_address">
        <source>Store address</source>
        <translation>Store address</translation>
    </message>
    <message id="shopify_client_id">
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message id="shopify_client_secret">
        <source>Client secret or access token</source>
        <translation>Client secret or access token</translation>
    </message>
    <message id="connect_with_own_app">
        <source>Connect with the store's app</source>
        <translation>Connect with the store's app</translation>
    </message>
    <message id="shopify_forbidden">
        <source>The store refused this connection (its app settings or permissions). If its app settings keep Trovique's app out, connect with the store's own app instead.</source>
        <translation>The store refused this connection (its app settings or permissions). If its app settings keep Trovique's app out, connect with the store's own app instead.</translation>
    </message>
    <message id="shopify_throttled">
        <source>The store is busy with too many requests. Please try again in a moment.</source>
        <translation>The store is busy with too many requests. Please try again in a moment.</translation>
    </message>
    <message id="shopify_rejected">
        <source>The store did not take the product: {message}</source>
        <translation>The store did not take the product: {message}</translation>
    </message>
    <message id="shopify_failed">
        <source>The store could not take the request: {message}</source>
        <translation>The store could not take the request: {message}</translation>
    </message>
    <message id="shopify_status">
        <source>The store answered with an error (HTTP {status}).</source>
        <translation>The store answered with an error (HTTP {status}).</translation>
    </message>
    <message id="shopify_status_message">
        <source>The store answered with an error (HTTP {status}): {message}</source>
        <translation>The store answered with an error (HTTP {status}): {message}</translation>
    </message>
    <message id="shopify_no_answer">
        <source>The store did not answer: {message}</source>
        <translation>The store did not answer: {message}</translation>
    </message>
    <message id="no_answer_within">
        <source>No answer within {seconds} seconds</source>
        <translation>No answer within {seconds} seconds</translation>
    </message>
    <message id="shopify_too_many_options">
        <source>A Shopify product takes at most 3 attributes (its options): remove the others before saving.</source>
        <translation>A Shopify product takes at most 3 attributes (its options): remove the others before saving.</translation>
    </message>
    <message id="shopify_too_many_variants">
        <source>These attributes make more combinations than a Shopify product takes (at most 2,048 variants): remove some values before saving.</source>
        <translation>These attributes make more combinations than a Shopify product takes (at most 2,048 variants): remove some values before saving.</translation>
    </message>
    <message id="shopify_picture_refused">
        <source>The store did not take the picture: {message}</source>
        <translation>The store did not take the picture: {message}</translation>
    </message>
    <message id="shopify_app_refused">
        <source>The store did not accept these app credentials: {message}</source>
        <translation>The store did not accept these app credentials: {message}</translation>
    </message>
    <message id="shopify_other_store">
        <source>{store} is not your company's store ({expected}): nothing was connected.</source>
        <translation>{store} is not your company's store ({expected}): nothing was connected.</translation>
    </message>
    <message id="shopify_redirect_not_secure">
        <source>Your company's Shopify settings name a redirect address that is not secure (https). Ask your administrator to correct it.</source>
        <translation>Your company's Shopify settings name a redirect address that is not secure (https). Ask your administrator to correct it.</translation>
    </message>
    <message id="update_banner_text">
        <source>A new version ({version}) is available. Please download the latest version from the website.</source>
        <translation>A new version ({version}) is available. Please download the latest version from the website.</translation>
    </message>
    <message id="dismiss">
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message id="download_update">
        <source>Download Update</source>
        <translation>Download Update</translation>
    </message>
    <message id="update_browser_opened">
        <source>A new version is available. Your browser should have opened the download page.</source>
        <translation>A new version is available. Your browser should have opened the download page.</translation>
    </message>
    <message id="update_copy_link">
        <source>A new version is available. Please copy the link below to download:</source>
        <translation>A new version is available. Please copy the link below to download:</translation>
    </message>
    <message id="update_paste_in_browser">
        <source>If the webpage did not open, please copy this link and paste it in your browser.</source>
        <translation>If the webpage did not open, please copy this link and paste it in your browser.</translation>
    </message>
    <message id="copy_link">
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message id="link_copied">
        <source>Link copied to clipboard</source>
        <translation>Link copied to clipboard</translation>
    </message>
    <message id="tutorial_welcome_title">
        <source>Welcome to Trovique</source>
        <translation>Welcome to Trovique</translation>
    </message>
    <message id="tutorial_welcome_desc">
        <source>To use the application, simply copy the data - text or images - you need to create your product. This data can come from anywhere: PDFs, Excel sheets, documents, webpages. Make sure the monitoring is running.</source>
        <translation>To use the application, simply copy the data - text or images - you need to create your product. This data can come from anywhere: PDFs, Excel sheets, documents, webpages. Make sure the monitoring is running.</translation>
    </message>
    <message id="tutorial_privacy_warning_title">
        <source>Privacy Warning</source>
        <translation>Privacy Warning</translation>
    </message>
    <message id="tutorial_privacy_warning_desc">
        <source>Be careful, everything you copy will be recorded here. Your sensitive data might become visible so pause the monitoring with this button.</source>
        <translation>Be careful, everything you copy will be recorded here. Your sensitive data might become visible so pause the monitoring with this button.</translation>
    </message>
    <message id="tutorial_clipboard_monitoring_title">
        <source>Clipboard Monitoring</source>
        <translation>Clipboard Monitoring</translation>
    </message>
    <message id="tutorial_clipboard_monitoring_desc">
        <source>Pause or resume clipboard monitoring. When active, copied text and images appear automatically in the panels.</source>
        <translation>Pause or resume clipboard monitoring. When active, copied text and images appear automatically in the panels.</translation>
    </message>
    <message id="tutorial_url_extraction_title">
        <source>URL Product Extraction</source>
        <translation>URL Product Extraction</translation>
    </message>
    <message id="tutorial_url_extraction_desc">
        <source>Copy a product URL from any website and Trovique will automatically try to extract product data (name, price, images, specifications). Note: This feature uses web scraping and results may be imprecise or incomplete depending on the website structure.</source>
        <translation>Copy a product URL from any website and Trovique will automatically try to extract product data (name, price, images, specifications). Note: This feature uses web scraping and results may be imprecise or incomplete depending on the website structure.</translation>
    </message>
    <message id="tutorial_clipboard_items_title">
        <source>Clipboard Items</source>
        <translation>Clipboard Items</translation>
    </message>
    <message id="tutorial_clipboard_items_desc">
        <source>Copied text appears here. Click an item to select it, then click a form field to paste automatically.</source>
        <translation>Copied text appears here. Click an item to select it, then click a form field to paste automatically.</translation>
    </message>
    <message id="tutorial_product_list_title">
        <source>Product List</source>
        <translation>Product List</translation>
    </message>
    <message id="tutorial_product_list_desc">
        <source>Your products appear here. Click any product card to edit it in the form panel.</source>
        <translation>Your products appear here. Click any product card to edit it in the form panel.</translation>
    </message>
    <message id="tutorial_add_product_title">
        <source>Add New Product</source>
        <translation>Add New Product</translation>
    </message>
    <message id="tutorial_add_product_desc">
        <source>Create a new product. The form on the right will be ready for input.</source>
        <translation>Create a new product. The form on the right will be ready for input.</translation>
    </message>
    <message id="tutorial_product_form_title">
        <source>Product Form</source>
        <translation>Product Form</translation>
    </message>
    <message id="tutorial_product_form_desc">
        <source>Fill in product details here. Required fields are marked and must be completed before saving.</source>
        <translation>Fill in product details here. Required fields are marked and must be completed before saving.</translation>
    </message>
    <message id="tutorial_save_product_title">
        <source>Save Product</source>
        <translation>Save Product</translation>
    </message>
    <message id="tutorial_save_product_desc">
        <source>Save the current product to your CRM. Ensure all required fields are filled.</source>
        <translation>Save the current product to your CRM. Ensure all required fields are filled.</translation>
    </message>
    <message id="tutorial_save_all_title">
        <source>Save All Products</source>
        <translation>Save All Products</translation>
    </message>
    <message id="tutorial_save_all_desc">
        <source>Save all products in your list to the CRM at once.</source>
        <translation>Save all products in your list to the CRM at once.</translation>
    </message>
    <message id="tutorial_help_title">
        <source>Need Help?</source>
        <translation>Need Help?</translation>
    </message>
    <message id="tutorial_help_desc">
        <source>Click this button anytime to replay the tutorial. Happy cataloging!</source>
        <translation>Click this button anytime to replay the tutorial. Happy cataloging!</translation>
    </message>
    <message id="tutorial_next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="tutorial_done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="tutorial_skip">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message id="tutorial_i_understand">
        <source>I Understand</source>
        <translation>I Understand</translation>
    </message>
    <message id="tutorial_got_it">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message id="how_can_we_help">
        <source>How can we help?</source>
        <translation>How can we help?</translation>
    </message>
    <message id="help_subtitle">
        <source>Browse our frequently asked questions or create a support ticket.</source>
        <translation>Browse our frequently asked questions or create a support ticket.</translation>
    </message>
    <message id="my_tickets">
        <source>My Tickets</source>
        <translation>My Tickets</translation>
    </message>
    <message id="still_need_help">
        <source>Still need help?</source>
        <translation>Still need help?</translation>
    </message>
    <message id="still_need_help_desc">
        <source>Create a support ticket and our team will get back to you.</source>
        <translation>Create a support ticket and our team will get back to you.</translation>
    </message>
    <message id="need_more_help">
        <source>Need more help?</source>
        <translation>Need more help?</translation>
    </message>
    <message id="need_more_help_desc">
        <source>Contact your organization administrator for support.</source>
        <translation>Contact your organization administrator for support.</translation>
    </message>
    <message id="create_ticket">
        <source>Create Ticket</source>
        <translation>Create Ticket</translation>
    </message>
    <message id="faq_getting_started">
        <source>Getting Started</source>
        <translation>Getting Started</translation>
    </message>
    <message id="faq_how_connect_crm">
        <source>How do I connect my CRM?</source>
        <translation>How do I connect my CRM?</translation>
    </message>
    <message id="faq_how_connect_crm_answer">
        <source>Go to the admin portal, navigate to CRM Connection, and enter your CRM credentials. We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</source>
        <translation>Go to the admin portal, navigate to CRM Connection, and enter your CRM credentials. We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</translation>
    </message>
    <message id="faq_what_crm_supported">
        <source>What CRM systems are supported?</source>
        <translation>What CRM systems are supported?</translation>
    </message>
    <message id="faq_what_crm_supported_answer">
        <source>We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</source>
        <translation>We currently support Odoo (Community and Enterprise) and Shopify. More integrations are coming soon.</translation>
    </message>
    <message id="faq_how_invite_team">
        <source>How do I invite team members?</source>
        <translation>How do I invite team members?</translation>
    </message>
    <message id="faq_how_invite_team_answer">
        <source>In the back office ({website}), go to Users and click "Invite User". Enter their email address and they will receive an invitation to join your organization.</source>
        <translation>In the back office ({website}), go to Users and click "Invite User". Enter their email address and they will receive an invitation to join your organization.</translation>
    </message>
    <message id="faq_crm_connection">
        <source>CRM Connection</source>
        <translation>CRM Connection</translation>
    </message>
    <message id="faq_odoo_failed">
        <source>My Odoo connection failed - what should I check?</source>
        <translation>My Odoo connection failed - what should I check?</translation>
    </message>
    <message id="faq_odoo_failed_answer">
        <source>Verify that: 1) Your Odoo URL is correct and accessible, 2) Your database name matches exactly, 3) Your credentials are valid, 4) API access is enabled in Odoo.</source>
        <translation>Verify that: 1) Your Odoo URL is correct and accessible, 2) Your database name matches exactly, 3) Your credentials are valid, 4) API access is enabled in Odoo.</translation>
    </message>
    <message id="faq_odoo_database">
        <source>How do I find my Odoo database name?</source>
        <translation>How do I find my Odoo database name?</translation>
    </message>
    <message id="faq_odoo_database_answer">
        <source>The database name appears in your Odoo URL after logging in, or you can find it in Settings &gt; Technical &gt; System Parameters.</source>
        <translation>The database name appears in your Odoo URL after logging in, or you can find it in Settings &gt; Technical &gt; System Parameters.</translation>
    </message>
    <message id="faq_multiple_crm">
        <source>Can I connect multiple CRMs?</source>
        <translation>Can I connect multiple CRMs?</translation>
    </message>
    <message id="faq_multiple_crm_answer">
        <source>Currently, each organization connects to one primary CRM. Contact support if you need multi-CRM connectivity.</source>
        <translation>Currently, each organization connects to one primary CRM. Contact support if you need multi-CRM connectivity.</translation>
    </message>
    <message id="faq_field_config">
        <source>Field Configuration</source>
        <translation>Field Configuration</translation>
    </message>
    <message id="faq_reorder_fields">
        <source>How do I reorder product fields?</source>
        <translation>How do I reorder product fields?</translation>
    </message>
    <message id="faq_reorder_fields_answer">
        <source>In the back office ({website}), go to Field Configuration. Drag and drop fields to change their order, or click on a field to edit its visibility and display settings.</source>
        <translation>In the back office ({website}), go to Field Configuration. Drag and drop fields to change their order, or click on a field to edit its visibility and display settings.</translation>
    </message>
    <message id="faq_hide_fields">
        <source>Can I hide fields from the form?</source>
        <translation>Can I hide fields from the form?</translation>
    </message>
    <message id="faq_hide_fields_answer">
        <source>Yes, in Field Configuration you can toggle visibility for each field. Hidden fields will not appear in the desktop app.</source>
        <translation>Yes, in Field Configuration you can toggle visibility for each field. Hidden fields will not appear in the desktop app.</translation>
    </message>
    <message id="faq_fields_not_showing">
        <source>Why are my CRM fields not showing?</source>
        <translation>Why are my CRM fields not showing?</translation>
    </message>
    <message id="faq_fields_not_showing_answer">
        <source>Make sure to click "Sync Fields" in the back office after connecting your CRM. This fetches the latest field definitions from your CRM system.</source>
        <translation>Make sure to click "Sync Fields" in the back office after connecting your CRM. This fetches the latest field definitions from your CRM system.</translation>
    </message>
    <message id="faq_account">
        <source>Account Management</source>
        <translation>Account Management</translation>
    </message>
    <message id="faq_change_password">
        <source>How do I change my password?</source>
        <translation>How do I change my password?</translation>
    </message>
    <message id="faq_change_password_answer">
        <source>Go to Settings in the back office ({website}) and select "Change Password". You will need to enter your current password to set a new one.</source>
        <translation>Go to Settings in the back office ({website}) and select "Change Password". You will need to enter your current password to set a new one.</translation>
    </message>
    <message id="faq_update_company">
        <source>How do I update my company name?</source>
        <translation>How do I update my company name?</translation>
    </message>
    <message id="faq_update_company_answer">
        <source>In Settings, you can edit your organization display name. This change will be reflected across all team members.</source>
        <translation>In Settings, you can edit your organization display name. This change will be reflected across all team members.</translation>
    </message>
    <message id="faq_delete_account">
        <source>How do I delete my account?</source>
        <translation>How do I delete my account?</translation>
    </message>
    <message id="faq_delete_account_answer">
        <source>Contact support to request account deletion. For regular users, this removes only your personal account from the organization. If you are an admin and want to delete the entire organization, please specify that in your request.</source>
        <translation>Contact support to request account deletion. For regular users, this removes only your personal account from the organization. If you are an admin and want to delete the entire organization, please specify that in your request.</translation>
    </message>
    <message id="my_support_tickets">
        <source>My Support Tickets</source>
        <translation>My Support Tickets</translation>
    </message>
    <message id="new_ticket">
        <source>New Ticket</source>
        <translation>New Ticket</translation>
    </message>
    <message id="filter">
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message id="filter_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="filter_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="filter_in_progress">
        <source>In Progress</source>
        <translation>In Progress</translation>
    </message>
    <message id="filter_awaiting_reply">
        <source>Awaiting Reply</source>
        <translation>Awaiting Reply</translation>
    </message>
    <message id="filter_resolved">
        <source>Resolved</source>
        <translation>Resolved</translation>
    </message>
    <message id="ticket_status_closed">
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message id="ticket_category_general">
        <source>General Question</source>
        <translation>General Question</translation>
    </message>
    <message id="ticket_category_technical">
        <source>Technical Issue</source>
        <translation>Technical Issue</translation>
    </message>
    <message id="ticket_category_billing">
        <source>Billing</source>
        <translation>Billing</translation>
    </message>
    <message id="ticket_category_feature_request">
        <source>Feature Request</source>
        <translation>Feature Request</translation>
    </message>
    <message id="ticket_category_bug_report">
        <source>Bug Report</source>
        <translation>Bug Report</translation>
    </message>
    <message id="ticket_priority_low">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="ticket_priority_medium">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="ticket_priority_high">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="no_tickets_filter">
        <source>No tickets match this filter</source>
        <translation>No tickets match this filter</translation>
    </message>
    <message id="no_tickets_yet">
        <source>No support tickets yet</source>
        <translation>No support tickets yet</translation>
    </message>
    <message id="no_tickets_desc">
        <source>Create a ticket when you need help</source>
        <translation>Create a ticket when you need help</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="reply_needed">
        <source>Reply needed</source>
        <translation>Reply needed</translation>
    </message>
    <message id="failed_load_tickets">
        <source>Failed to load tickets</source>
        <translation>Failed to load tickets</translation>
    </message>
    <message id="ticket_number">
        <source>Ticket #{number}</source>
        <translation>Ticket #{number}</translation>
    </message>
    <message id="ticket_number_short">
        <source>#{number}</source>
        <translation>#{number}</translation>
    </message>
    <message id="ticket_details">
        <source>Ticket Details</source>
        <translation>Ticket Details</translation>
    </message>
    <message id="created">
        <source>Created {date} {time}</source>
        <translation>Created {date} {time}</translation>
    </message>
    <message id="created_today_at">
        <source>Created Today at {time}</source>
        <translation>Created Today at {time}</translation>
    </message>
    <message id="created_yesterday_at">
        <source>Created Yesterday at {time}</source>
        <translation>Created Yesterday at {time}</translation>
    </message>
    <message id="support_label">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="you_label">
        <source>You</source>
        <translation>You</translation>
    </message>
    <message id="type_reply">
        <source>Type your reply...</source>
        <translation>Type your reply...</translation>
    </message>
    <message id="send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="sending">
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
    <message id="ticket_closed_message">
        <source>This ticket is closed and cannot receive replies</source>
        <translation>This ticket is closed and cannot receive replies</translation>
    </message>
    <message id="reply_sent">
        <source>Reply sent successfully</source>
        <translation>Reply sent successfully</translation>
    </message>
    <message id="failed_send_reply">
        <source>Failed to send reply</source>
        <translation>Failed to send reply</translation>
    </message>
    <message id="ticket_not_found">
        <source>Ticket not found</source>
        <translation>Ticket not found</translation>
    </message>
    <message id="failed_load_ticket">
        <source>Failed to load ticket</source>
        <translation>Failed to load ticket</translation>
    </message>
    <message id="today_at">
        <source>Today at {time}</source>
        <translation>Today at {time}</translation>
    </message>
    <message id="yesterday_at">
        <source>Yesterday at {time}</source>
        <translation>Yesterday at {time}</translation>
    </message>
    <message id="yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="age_minutes">
        <source>{count}m ago</source>
        <translation>{count}m ago</translation>
    </message>
    <message id="age_hours">
        <source>{count}h ago</source>
        <translation>{count}h ago</translation>
    </message>
    <message id="age_days" numerus="yes">
        <source>{count}d ago</source>
        <translation>
            <numerusform>{count}d ago</numerusform>
            <numerusform>{count}d ago</numerusform>
        </translation>
    </message>
    <message id="create_support_ticket">
        <source>Create Support Ticket</source>
        <translation>Create Support Ticket</translation>
    </message>
    <message id="category">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="subject">
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message id="subject_hint">
        <source>Brief summary of your issue</source>
        <translation>Brief summary of your issue</translation>
    </message>
    <message id="subject_required">
        <source>Please enter a subject</source>
        <translation>Please enter a subject</translation>
    </message>
    <message id="subject_min_length">
        <source>Subject must be at least 5 characters</source>
        <translation>Subject must be at least 5 characters</translation>
    </message>
    <message id="subject_max_length">
        <source>Subject must be {max} characters or less</source>
        <translation>Subject must be {max} characters or less</translation>
    </message>
    <message id="message">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="message_hint">
        <source>Describe your issue in detail...</source>
        <translation>Describe your issue in detail...</translation>
    </message>
    <message id="message_required">
        <source>Please enter a message</source>
        <translation>Please enter a message</translation>
    </message>
    <message id="message_min_length">
        <source>Message must be at least 20 characters</source>
        <translation>Message must be at least 20 characters</translation>
    </message>
    <message id="ticket_created">
        <source>Support ticket created successfully</source>
        <translation>Support ticket created successfully</translation>
    </message>
    <message id="ticket_create_failed">
        <source>Failed to create ticket. Please try again.</source>
        <translation>Failed to create ticket. Please try again.</translation>
    </message>
    <message id="clipboard_paused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="clipboard_paused_tip">
        <source>Nothing you copy is recorded until you resume.</source>
        <translation>Nothing you copy is recorded until you resume.</translation>
    </message>
    <message id="include_fetched_pages" numerus="yes">
        <source>Include {count} pages fetched already</source>
        <translation>
            <numerusform>Include {count} page fetched already</numerusform>
            <numerusform>Include {count} pages fetched already</numerusform>
        </translation>
    </message>
    <message id="copy_board_cleared">
        <source>Copy board cleared</source>
        <translation>Copy board cleared</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="products_cleared">
        <source>All products were cleared</source>
        <translation>All products were cleared</translation>
    </message>
    <message id="product_removed">
        <source>“{name}” was removed from the list</source>
        <translation>“{name}” was removed from the list</translation>
    </message>
    <message id="page_fetched">
        <source>Fetched</source>
        <translation>Fetched</translation>
    </message>
    <message id="page_saved_service">
        <source>Saved to the Trovique service</source>
        <translation>Saved to the Trovique service</translation>
    </message>
    <message id="page_saved_odoo">
        <source>Saved to Odoo</source>
        <translation>Saved to Odoo</translation>
    </message>
    <message id="page_saved_shopify">
        <source>Saved to Shopify</source>
        <translation>Saved to Shopify</translation>
    </message>
    <message id="fetch_again_title">
        <source>Page fetched already</source>
        <translation>Page fetched already</translation>
    </message>
    <message id="fetch_again_message">
        <source>A product was made from {address} in this session already. Fetch the page again into a new product?</source>
        <translation>A product was made from {address} in this session already. Fetch the page again into a new product?</translation>
    </message>
    <message id="fetch_again">
        <source>Fetch again</source>
        <translation>Fetch again</translation>
    </message>
    <message id="duplicate_saved_same_sku">
        <source>“{existing}” with the SKU {sku} was saved from this computer on {date}. Save “{product}” again as a new product?</source>
        <translation>“{existing}” with the SKU {sku} was saved from this computer on {date}. Save “{product}” again as a new product?</translation>
    </message>
    <message id="duplicate_saved_same_page">
        <source>“{existing}” was saved from the same page on {date}. Save “{product}” again as a new product?</source>
        <translation>“{existing}” was saved from the same page on {date}. Save “{product}” again as a new product?</translation>
    </message>
    <message id="duplicate_saved_same_name">
        <source>A product named “{existing}” was saved from this computer on {date}. Save “{product}” again as a new product?</source>
        <translation>A product named “{existing}” was saved from this computer on {date}. Save “{product}” again as a new product?</translation>
    </message>
    <message id="remove_attribute_named">
        <source>Remove attribute {name}</source>
        <translation>Remove attribute {name}</translation>
    </message>
    <message id="page_fetched_no_data">
        <source>No product data on this page</source>
        <translation>No product data on this page</translation>
    </message>
    <message id="clear_field_named">
        <source>Clear {name}</source>
        <translation>Clear {name}</translation>
    </message>
    <message id="fetch_step_page">
        <source>Download the page</source>
        <translation>Download the page</translation>
    </message>
    <message id="fetch_step_models">
        <source>Ask the language models</source>
        <translation>Ask the language models</translation>
    </message>
    <message id="fetch_step_model_named">
        <source>Ask {model}</source>
        <translation>Ask {model}</translation>
    </message>
    <message id="fetch_step_no_models">
        <source>No language model set up</source>
        <translation>No language model set up</translation>
    </message>
    <message id="fetch_step_rules">
        <source>Read the product by the rules</source>
        <translation>Read the product by the rules</translation>
    </message>
    <message id="saving_to_service">
        <source>Saving to Trovique</source>
        <translation>Saving to Trovique</translation>
    </message>
    <message id="saving_to_odoo">
        <source>Saving to Odoo · {database}</source>
        <translation>Saving to Odoo · {database}</translation>
    </message>
    <message id="saving_to_shopify">
        <source>Saving to the Shopify store {store}</source>
        <translation>Saving to the Shopify store {store}</translation>
    </message>
    <message id="product_saved">
        <source>Product saved successfully</source>
        <translation>Product saved successfully</translation>
    </message>
    <message id="product_saved_to_service">
        <source>Saved to Trovique</source>
        <translation>Saved to Trovique</translation>
    </message>
    <message id="product_saved_to_odoo">
        <source>Saved to Odoo · {database}</source>
        <translation>Saved to Odoo · {database}</translation>
    </message>
    <message id="product_saved_to_shopify">
        <source>Saved to the Shopify store {store}</source>
        <translation>Saved to the Shopify store {store}</translation>
    </message>
    <message id="open_in_odoo">
        <source>Open in Odoo</source>
        <translation>Open in Odoo</translation>
    </message>
    <message id="open_in_shopify">
        <source>Open in Shopify</source>
        <translation>Open in Shopify</translation>
    </message>
    <message id="open_page">
        <source>Open page</source>
        <translation>Open page</translation>
    </message>
    <message id="open_page_named">
        <source>Open {name} in the browser</source>
        <translation>Open {name} in the browser</translation>
    </message>
    <message id="picture_box_tip">
        <source>Click to put in the picture picked in the clipboard, or to see this one at full size; a picture dropped here goes in too</source>
        <translation>Click to put in the picture picked in the clipboard, or to see this one at full size; a picture dropped here goes in too</translation>
    </message>
    <message id="picture_strip_empty">
        <source>Copy a picture in any program, or drop one here</source>
        <translation>Copy a picture in any program, or drop one here</translation>
    </message>
    <message id="read_only_field_tip">
        <source>Optional fields are filled from the product page when it is fetched; they cannot be typed in</source>
        <translation>Optional fields are filled from the product page when it is fetched; they cannot be typed in</translation>
    </message>
    <message id="view_full_size">
        <source>View full size</source>
        <translation>View full size</translation>
    </message>
    <message id="tooltip_with_keys">
        <source>{tip} ({keys})</source>
        <translation>{tip} ({keys})</translation>
    </message>
    <message id="keyboard_shortcuts">
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message id="shortcut_clip">
        <source>Save the product (Clip)</source>
        <translation>Save the product (Clip)</translation>
    </message>
    <message id="shortcut_clip_all">
        <source>Save all products (Clip All)</source>
        <translation>Save all products (Clip All)</translation>
    </message>
    <message id="shortcut_fetch">
        <source>Fetch the page address picked in the clipboard, else the newest one</source>
        <translation>Fetch the page address picked in the clipboard, else the newest one</translation>
    </message>
    <message id="shortcut_add_product">
        <source>Add a product</source>
        <translation>Add a product</translation>
    </message>
    <message id="shortcut_find_field">
        <source>Find a field</source>
        <translation>Find a field</translation>
    </message>
    <message id="shortcut_pause_clipboard">
        <source>Pause or resume the clipboard</source>
        <translation>Pause or resume the clipboard</translation>
    </message>
    <message id="shortcut_help">
        <source>Open the help</source>
        <translation>Open the help</translation>
    </message>
    <message id="search_clipboard">
        <source>Search the clipboard</source>
        <translation>Search the clipboard</translation>
    </message>
    <message id="clipboard_empty">
        <source>Copy a product page's address in any program</source>
        <translation>Copy a product page's address in any program</translation>
    </message>
    <message id="clipboard_no_match">
        <source>No entry holds {query}</source>
        <translation>No entry holds {query}</translation>
    </message>
    <message id="status_connected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="status_not_connected">
        <source>Not signed in yet: sign in to save there</source>
        <translation>Not signed in yet: sign in to save there</translation>
    </message>
    <message id="status_clipboard_paused">
        <source>Clipboard paused</source>
        <translation>Clipboard paused</translation>
    </message>
    <message id="connected_to_service">
        <source>Connected to Trovique</source>
        <translation>Connected to Trovique</translation>
    </message>
    <message id="connected_to_odoo">
        <source>Connected to Odoo · {database}</source>
        <translation>Connected to Odoo · {database}</translation>
    </message>
    <message id="connected_to_shopify">
        <source>Connected to the Shopify store {store}</source>
        <translation>Connected to the Shopify store {store}</translation>
    </message>
    <message id="open_product_page">
        <source>Open the page this product came from</source>
        <translation>Open the page this product came from</translation>
    </message>
    <message id="save_to_service_instead">
        <source>Save to Trovique instead</source>
        <translation>Save to Trovique instead</translation>
    </message>
</context>
</TS>
