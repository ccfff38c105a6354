#pragma once

// Makes the running test fail when Qt warns of a fault it survives only by luck: an
// object deleted while still shared or owned elsewhere, a widget or painter misused.
// Such warnings preceded heap corruption in the real program.
void failTestsOnQtFaultWarnings();
