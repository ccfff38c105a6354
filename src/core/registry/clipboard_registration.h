#pragma once

class ServiceLocator;

// Registers the clipboard watch, its selection and view model, and the product
// page fetch by rules and models. The clipboard and the hidden web page must be
// registered.
void registerClipboardServices(ServiceLocator& locator);
