#pragma once
// Sends standard error to the null device while the guard lives. Opening a
// sound device on a machine without sound hardware makes the system's audio
// libraries print their own error lines, which must not reach the user's
// terminal: the failure is answered as a result code instead.

class TStandard_Error_Silence {
public:
    TStandard_Error_Silence();
    ~TStandard_Error_Silence();
    TStandard_Error_Silence(const TStandard_Error_Silence&) = delete;
    TStandard_Error_Silence& operator=(const TStandard_Error_Silence&) = delete;

private:
    int Saved = -1; // the original standard error, -1 when nothing was redirected
};
