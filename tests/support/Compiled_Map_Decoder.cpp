/*
 * Decodes a compiled map by first inflating the whole zlib file into one buffer. It then starts
 * the scrambled read and reads values in a fixed order: version, systems, marked systems, object
 * count, last ID, ID list, and finally Stellar_Count objects. Each Read_ helper consumes exactly
 * its record's values from the shared reader R, so any mismatch with the written layout either
 * throws or garbles everything read after it. Decode_Compiled_Map sets the global Load_Version to
 * the map's version while reading and restores it on success and on exception alike.
 */
#include "Compiled_Map_Decoder.h"

#include "core/game/Global.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Inflate_Stream.h"
#include "core/stream/Io.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Reads a block of abilities whose count is one byte, so a block holds at most 255. Each formula
// reference is a presence flag, followed by text and name only when the flag is set.
std::vector<TDecoded_Ability> Read_Ability_Block(TValue_Reader& R) {
    const auto read_ref = [&R] {
        TDecoded_Formula_Ref ref;
        ref.Present = Read_Boolean(R);
        if (ref.Present) {
            ref.Text = Read_String(R);
            ref.Name = Read_String(R);
        }
        return ref;
    };
    std::vector<TDecoded_Ability> block(Read_Byte(R));
    for (TDecoded_Ability& a : block) {
        a.Type = Read_Word(R);
        a.Description = Read_String(R);
        a.Scope = Read_Byte(R);
        a.Range_Formula = Read_LongInt(R);
        // The layout stores a reference count before the two value references. Any count other
        // than 2 is rejected rather than read.
        if (Read_Byte(R) != 2) throw std::runtime_error("ability without two formula references");
        a.Value_1 = read_ref();
        a.Value_2 = read_ref();
        a.Duration_Kind = Read_Byte(R);
        a.Duration_Amount = Read_LongInt(R);
    }
    return block;
}

// The description section is present only when its flag is set, and then holds exactly four
// singles. The background count is read even when there is no description.
TDecoded_System Read_System(TValue_Reader& R) {
    TDecoded_System s;
    s.Name = Read_String(R);
    s.Number = Read_LongInt(R);
    s.Grid_X = Read_LongInt(R);
    s.Grid_Y = Read_LongInt(R);
    s.Detail_Text = Read_String(R);
    s.System_Type = Read_Byte(R);
    s.Detail_Flag = Read_Boolean(R);
    s.Detail_Text_2 = Read_String(R);
    s.Detail_Word = Read_Word(R);
    s.Coordinate_1 = Read_Double(R);
    s.Coordinate_2 = Read_Double(R);
    s.Player_Flag = Read_Boolean(R);
    s.Abilities = Read_Ability_Block(R);
    s.Has_Description = Read_Boolean(R);
    if (s.Has_Description) {
        s.Description_Lines.resize(Read_Word(R));
        for (std::string& line : s.Description_Lines) line = Read_String(R);
        s.Description_Value_1 = Read_LongInt(R);
        s.Description_Value_2 = Read_LongInt(R);
        for (float& v : s.Description_Singles) v = Read_Single(R);
        s.Description_Text = Read_String(R);
    }
    s.Backgrounds.resize(Read_Word(R));
    for (TDecoded_Background& b : s.Backgrounds) {
        b.Value_1 = Read_Byte(R);
        b.Value_2 = Read_Byte(R);
        b.Value_3 = Read_Byte(R);
        b.Text = Read_String(R);
    }
    return s;
}

// Reads a word count, then that many words.
std::vector<uint16_t> Read_Words(TValue_Reader& R) {
    std::vector<uint16_t> list(Read_Word(R));
    for (uint16_t& v : list) v = Read_Word(R);
    return list;
}

// Every object reads the same common fields first. The byte Type then selects the tail: 1 reads a
// name; 2 reads two long integers; 3 reads nothing; 8 reads a name and three long integers; 4
// reads the longest tail. Any other type throws.
TDecoded_Object Read_Object(TValue_Reader& R) {
    TDecoded_Object o;
    o.List_Type = Read_Byte(R);
    o.Type = Read_Byte(R);
    o.ID = Read_LongInt(R);
    o.System_Number = Read_LongInt(R);
    o.Sector = Read_LongInt(R);
    o.Mark_Value = Read_LongInt(R);
    o.Extra_Single = Read_Single(R);
    Read_Vector(R, o.Position);
    o.Motion_Flag = Read_Boolean(R);
    Read_Vector(R, o.Motion_Vector);
    o.Motion_Value = Read_Single(R);
    o.Abilities = Read_Ability_Block(R);
    o.Stellar_Type = Read_Word(R);
    switch (o.Type) {
    case 1: o.Name = Read_String(R); break;
    case 2:
        o.Destination_System = Read_LongInt(R);
        o.Destination_Sector = Read_LongInt(R);
        break;
    case 3: break;
    case 8:
        o.Name = Read_String(R);
        for (int32_t& v : o.Values) v = Read_LongInt(R);
        break;
    case 4:
        o.Name = Read_String(R);
        o.Condition = Read_Single(R);
        for (int32_t& v : o.Values) v = Read_LongInt(R);
        o.Detail_Single = Read_Single(R);
        o.Detail_Integer = Read_LongInt(R);
        o.Detail_Word = Read_Word(R);
        o.Has_Colony = Read_Boolean(R);
        // A set colony flag throws here, before the planet's ability block is read.
        if (o.Has_Colony) throw std::runtime_error("a compiled map holds no colony");
        o.Planet_Abilities = Read_Ability_Block(R);
        // Both list flags are read before either list, so the key list and the value list follow
        // the two flags in that order.
        o.Has_Key_List = Read_Boolean(R);
        o.Has_Value_List = Read_Boolean(R);
        if (o.Has_Key_List) o.Key_List = Read_Words(R);
        if (o.Has_Value_List) o.Value_List = Read_Words(R);
        break;
    default: throw std::runtime_error("unknown object type " + std::to_string(o.Type));
    }
    return o;
}

} // namespace

// Reads the whole file as bytes. It throws when the file cannot be opened, or when the bytes are
// not exactly one complete zlib stream.
std::vector<uint8_t> Inflate_File(const std::string& File_Name) {
    std::ifstream in(File_Name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + File_Name);
    const std::vector<uint8_t> packed((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
    std::optional<std::vector<uint8_t>> out = Inflate_Stream(packed.data(), packed.size());
    if (!out) throw std::runtime_error(File_Name + " is not one whole zlib stream");
    return std::move(*out);
}

TDecoded_Map Decode_Compiled_Map(const std::string& File_Name) {
    TEncrypt_State_Guard guard;
    const std::string saved_version = Load_Version;
    TValue_Reader r(Inflate_File(File_Name));
    TDecoded_Map map;
    try {
        // Key_Selector records the global Key_Index as it stands once the scrambled read has
        // started.
        Decrypt_Start_Read(r, true);
        map.Key_Selector = Key_Index;
        map.Version = Read_String(r);
        // Load_Version takes the map's version before any further value is read.
        Load_Version = map.Version;
        map.Systems.resize(static_cast<size_t>(Read_LongInt(r)));
        for (TDecoded_System& s : map.Systems) s = Read_System(r);
        map.Marked_Systems.resize(Read_Word(r));
        for (int32_t& m : map.Marked_Systems) m = Read_LongInt(r);
        map.Object_Count = Read_LongInt(r);
        map.Last_ID = Read_LongInt(r);
        map.ID_List.resize(Read_Word(r));
        for (int32_t& id : map.ID_List) id = Read_LongInt(r);
        map.Stellar_Count = Read_LongInt(r);
        // The loop count is Stellar_Count. Object_Count is only recorded.
        for (int32_t i = 0; i < map.Stellar_Count; ++i) map.Objects.push_back(Read_Object(r));
        // These are the bytes left unread after the last object.
        map.Trailing_Bytes = r.Remaining();
    } catch (...) {
        // Load_Version is restored before the exception is passed on. The success path restores it
        // as well.
        Load_Version = saved_version;
        throw;
    }
    Load_Version = saved_version;
    return map;
}
