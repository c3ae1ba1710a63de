#pragma once
// The player through which ringtone previews are played: the host's
// settings page hands it a ringtone's file and later its sound id to stop.
#include <vekbase/vek_string.h>

class IRingtonePlayer {
public:
    // Plays the file at a volume and writes the sound's id; true on success.
    virtual bool StartPlayRingtone(const Vek::CStringT<char>& path, unsigned int& soundId, float volume) = 0;
    // Stops the sound with that id; true on success.
    virtual bool StopPlayRingtone(unsigned int soundId) = 0;

protected:
    ~IRingtonePlayer() = default;
};
