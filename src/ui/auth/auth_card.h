#pragma once

class QFrame;

// The raised card, 400 wide, that holds a sign-in screen's content.
QFrame* newAuthCard();
