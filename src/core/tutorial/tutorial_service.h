#pragma once

class PreferenceStore;

// Remembers in the preferences ("tutorial_completed") that the guided tour of the
// workspace was finished or skipped, so that it runs by itself only once.
class TutorialService {
public:
    explicit TutorialService(PreferenceStore& preferences);

    // True once the tour was completed; false before, and when the store fails (the
    // tour then runs on every visit).
    bool isTutorialCompleted() const;
    // Stores the completion; a failing store loses it with a warning in the log.
    void markTutorialCompleted();

private:
    PreferenceStore& preferences_;
};
