#pragma once

class ServiceLocator;

// What a session leaves in the running program goes when it ends (signed out, or
// lost), so that the next user to sign in finds none of it: the clipboard's list
// (the system clipboard itself is left alone), the company's models, the queued
// error reports with the consent they were kept under, and the direct CRM
// connections.
void forgetSession(ServiceLocator& locator);
