/*
 * Checks buffer descriptions against the shared limits and lets a buffer's bytes be locked once at
 * a time. Lock records the part and size it hands out, and Unlock accepts only that part and ends
 * the lock, so calls must alternate Lock then Unlock.
 */
#include "media/platform/Sound_Buffer_Memory.h"

TSound_Result Check_Sound_Buffer_Description(const TSound_Buffer_Description& Description) {
    const TWave_Format& format = Description.Format;
    if (Description.Size != Sound_Buffer_Description_Size) return Sound_Error_Invalid_Param;
    if (Description.Buffer_Bytes == 0 || Description.Buffer_Bytes > Sound_Buffer_Max_Bytes)
        return Sound_Error_Invalid_Param;
    // Block_Align is proved nonzero here, before the remainder below divides by it.
    if (format.Channels == 0 || format.Block_Align == 0 || format.Bits_Per_Sample == 0 ||
        format.Samples_Per_Sec < Sound_Min_Frequency ||
        format.Samples_Per_Sec > Sound_Max_Frequency || format.Extra_Size != format.Extra.size())
        return Sound_Error_Bad_Format;
    // Example: with Block_Align 4, 1000 bytes pass and 1002 bytes are refused.
    if (Description.Buffer_Bytes % format.Block_Align != 0) return Sound_Error_Invalid_Param;
    if ((Description.Flags & Sound_Caps_Ctrl_3D) != 0 && format.Channels != 1)
        return Sound_Error_Invalid_Param;
    return Sound_OK;
}

TSound_Result TSound_Buffer_Memory::Lock(uint32_t Offset, uint32_t Bytes, TSound_Lock& Locked,
                                         uint32_t Flags) {
    Locked = {};
    // Locked is already emptied, so a refused second lock hands out no pointer.
    if (Is_Locked()) return Sound_Error_Invalid_Call;
    if ((Flags & Sound_Lock_Entire_Buffer) != 0) {
        Offset = 0;
        Bytes = static_cast<uint32_t>(Data.size());
    } else if (Bytes == 0 || Offset > Data.size() || Bytes > Data.size() - Offset) {
        return Sound_Error_Invalid_Param;
    }
    Locked_Part = Data.data() + Offset;
    Locked_Bytes = Bytes;
    Locked.Part_1 = Locked_Part;
    Locked.Bytes_1 = Bytes;
    return Sound_OK;
}

TSound_Result TSound_Buffer_Memory::Unlock(const TSound_Lock& Locked) {
    // The same start is required, but fewer bytes than were locked are accepted.
    if (!Is_Locked() || Locked.Part_1 != Locked_Part || Locked.Bytes_1 > Locked_Bytes)
        return Sound_Error_Invalid_Param;
    Locked_Part = nullptr;
    Locked_Bytes = 0;
    return Sound_OK;
}
