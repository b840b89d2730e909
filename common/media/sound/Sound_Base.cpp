/*
 * Loads one wave file into a new buffer of DXSound. Open reads the header and finds the data
 * chunk, Describe sizes the buffer to that chunk, Create asks the device for the buffer, and Fill
 * locks it and copies the samples in. TOpen_Wave closes the file on every path out. Only the 3-D
 * load traces each of its steps to the debug log.
 */
#include "media/sound/Sound_Base.h"

#include "core/errors/Debug_Log.h"
#include "core/game/Global.h"
#include "media/sound/Sound_DSWaveFiles.h"

std::unique_ptr<TSound_Device> DXSound;

namespace {

constexpr uint32_t Static_Flags =
    Sound_Caps_Static | Sound_Caps_Ctrl_Pan | Sound_Caps_Ctrl_Volume; // 0xC2
// The 3-D request asks for no pan or volume control; the fallback request below asks for 3-D
// control alone, without the static flag.
constexpr uint32_t Static_3D_Flags =
    Sound_Caps_Static | Sound_Caps_Ctrl_3D | Sound_Caps_Mute_3D_At_Max_Distance; // 0x20012

// Writes to the debug log only while Debug_Flags[2] is set.
void Log(const std::string& Text) {
    if (Debug_Flags[2]) Write_Debug_Log(3, Text);
}

void Log_Result(int64_t Result) { Log("  hr = " + std::to_string(Result)); }

// An open wave file with its format and chunks, closed with the object.
class TOpen_Wave {
public:
    // Runs on every path out of a load, including an early failure, so the file and its format
    // block are released.
    ~TOpen_Wave() { WaveCloseReadFile(Handle, Format); }

    TWave_Handle Handle;
    std::unique_ptr<TWave_Format> Format;
    TMM_Chunk_Info Riff_Chunk;
    TMM_Chunk_Info Data_Chunk;
};

TSound_Buffer_Description Describe(uint32_t Flags, const TOpen_Wave& Wave) {
    TSound_Buffer_Description description;
    description.Flags = Flags;
    // The buffer holds exactly the data chunk, so Fill's single read of the locked length takes
    // the whole chunk.
    description.Buffer_Bytes = Wave.Data_Chunk.Size;
    description.Format = *Wave.Format;
    return description;
}

TSound_Result Create(const TSound_Buffer_Description& Description,
                     std::shared_ptr<TSound_Buffer>& Buffer) {
    Log("DXSound.CreateSoundBuffer");
    const TSound_Result result = DXSound->Create_Sound_Buffer(Description, Buffer);
    Log_Result(result);
    return result;
}

// Copies the samples into the whole buffer; whatever cannot be read stays
// silent. Answers the wave reader's result, or the lock's when that failed.
int64_t Fill(TSound_Buffer& Buffer, TOpen_Wave& Wave, bool Trace) {
    // Locks from offset 0 with the entire-buffer flag, reads the locked length of samples into the
    // first locked part, and unlocks even when the read failed; the unlock result is only logged.
    TSound_Lock locked;
    if (Trace) Log("Buffer.Lock");
    const TSound_Result lock = Buffer.Lock(0, 0, locked, Sound_Lock_Entire_Buffer);
    if (Trace) Log_Result(lock);
    if (lock != Sound_OK) return lock;
    uint32_t read = 0;
    if (Trace) Log("WaveReadFile");
    const TWave_Result result =
        WaveReadFile(Wave.Handle, locked.Bytes_1, locked.Part_1, Wave.Data_Chunk, read);
    if (Trace) Log_Result(result);
    if (Trace) Log("Buffer.Unlock");
    const TSound_Result unlock = Buffer.Unlock(locked);
    if (Trace) Log_Result(unlock);
    return result;
}

// Opens the file and finds its samples; False when either fails.
bool Open(const std::string& File_Name, TOpen_Wave& Wave, bool Trace) {
    if (Trace) Log("WaveOpenFile - " + File_Name);
    if (WaveOpenFile(File_Name, Wave.Handle, Wave.Format, Wave.Riff_Chunk) != Wave_OK) return false;
    if (Trace) Log("WaveStartDataRead");
    return WaveStartDataRead(Wave.Handle, Wave.Data_Chunk, Wave.Riff_Chunk) == Wave_OK;
}

} // namespace

bool SoundBase_LoadSound(const std::string& File_Name, std::shared_ptr<TSound_Buffer>& Buffer) {
    Log("*** SoundBase_LoadSound - Start ***");
    bool made = false;
    if (DXSound) {
        TOpen_Wave wave;
        if (Open(File_Name, wave, false)) {
            // Emptied before the request, so a refused buffer leaves Buffer empty and the answer
            // False.
            Buffer.reset();
            Create(Describe(Static_Flags, wave), Buffer);
            if (Buffer) {
                // Fill's result is ignored, so a short or failed read still counts as a made
                // buffer.
                Fill(*Buffer, wave, false);
                made = true;
            }
        }
    }
    Log("*** SoundBase_LoadSound - End ***");
    return made;
}

bool SoundBase_Load3DSound(const std::string& File_Name, std::shared_ptr<TSound_Buffer>& Buffer,
                           std::shared_ptr<TSound_3D_Buffer>& Buffer_3D) {
    Log("*** SoundBase_Load3DSound - Start ***");
    bool made = false;
    if (DXSound) {
        TOpen_Wave wave;
        if (Open(File_Name, wave, true)) {
            Log("FillMemory");
            const TWave_Format& format = *wave.Format;
            Log("-------------------------------------");
            Log("Filename          = " + File_Name);
            Log("wFormatTag        = " + std::to_string(format.Format_Tag));
            Log("nChannels         = " + std::to_string(format.Channels));
            Log("nSamplesPerSec    = " + std::to_string(format.Samples_Per_Sec));
            Log("nAvgBytesPerSec   = " + std::to_string(format.Avg_Bytes_Per_Sec));
            Log("nBlockAlign       = " + std::to_string(format.Block_Align));
            Log("wBitsPerSample    = " + std::to_string(format.Bits_Per_Sample));
            Log("cbSize            = " + std::to_string(format.Extra_Size));

            Buffer.reset();
            Buffer_3D.reset();
            // Only an invalid-parameter answer leads to the second request; any other failure
            // leaves Buffer empty.
            if (Create(Describe(Static_3D_Flags, wave), Buffer) == Sound_Error_Invalid_Param) {
                Log("** Invalid Param **");
                Log("Create buffer again without DSBCAPS_MUTE3DATMAXDISTANCE");
                Create(Describe(Sound_Caps_Ctrl_3D, wave), Buffer);
            }
            if (Buffer) {
                Fill(*Buffer, wave, true);
                Log("Buffer.QueryInterface");
                // Get_3D_Buffer's result is only logged, so made is True even when Buffer_3D stays
                // empty.
                Log_Result(Buffer->Get_3D_Buffer(Buffer_3D));
                made = true;
                Log("WaveCloseReadFile");
                // Closing here leaves wave's handle and format empty, so the destructor's close
                // then has nothing left to free.
                Log_Result(WaveCloseReadFile(wave.Handle, wave.Format));
            }
        }
    }
    Log("*** SoundBase_Load3DSound - End ***");
    return made;
}

// With the device released, later loads answer False.
void Sound_Base_Finalization() { DXSound.reset(); }
