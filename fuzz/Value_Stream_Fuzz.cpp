// The saved-value stream's reading side over any bytes: the typed reads, the
// start of a scrambled read, the ability block, a cargo list, the movement
// log, a construction queue, a colony, an orders list and each space
// object's Load. Every read either gives a value or raises one of the system's own
// errors. A second half checks that values written are read back the same,
// scrambled or not.
//
// Input: byte 0 chooses the scrambler, the stream version and what is read;
// byte 1 is the number of typed reads (for the block reads, byte 1 modulo 6
// chooses the ability block, a cargo list, the movement log, a construction
// queue, a colony or an orders list); then the read kinds; then the stream.
#include "Fuzz_Game_Data.h"
#include "core/errors/Errors.h"
#include "core/game/Global.h"
#include "core/lists/Lists_BitList.h"
#include "core/lists/Lists_LongIntList.h"
#include "core/lists/Lists_WordList.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Construction_Queue.h"
#include "galaxy/colony/Orders_List.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/movement_log/Movement_Log.h"
#include "galaxy/objects/SpaceObject_Asteroids.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "galaxy/objects/SpaceObject_Storm.h"
#include "galaxy/objects/SpaceObject_WarpPoint.h"
#include "rules/abilities/Abilities_Inherent.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const char* const Versions[] = {"0.77", "0.80", "0.82", "1.06", "1.11", "1.54", "1.57", ""};

void Read_Typed(TValue_Reader& R, uint8_t Kind) {
    switch (Kind % 16) {
    case 0: Read_Boolean(R); break;
    case 1: Read_String(R); break;
    case 2: Read_Byte(R); break;
    case 3: Read_Word(R); break;
    case 4: Read_Integer(R); break;
    case 5: Read_LongInt(R); break;
    case 6: Read_Cardinal(R); break;
    case 7: Read_Single(R); break;
    case 8: Read_Double(R); break;
    case 9: {
        TVector3 v;
        Read_Vector(R, v);
        break;
    }
    case 10: {
        TBitList l;
        Read_BitList(R, l);
        break;
    }
    case 11: {
        TString_List l;
        Read_Strings(R, l);
        break;
    }
    case 12: {
        TWordList l;
        Read_WordList(R, l);
        break;
    }
    case 13: {
        TLongintList l;
        Read_LongIntList(R, l);
        break;
    }
    case 14: Read_Plain_Integer(R); break;
    default: R.Peek_Tag(); break;
    }
}

std::unique_ptr<TSpace_Object> New_Object(int Kind) {
    switch (Kind) {
    case 0: return std::make_unique<TStar>();
    case 1: return std::make_unique<TPlanet>();
    case 2: return std::make_unique<TAsteroids>();
    case 3: return std::make_unique<TStorm>();
    default: return std::make_unique<TWarp_Point>();
    }
}

// Writes values made from the input and reads them back in the same order.
void Round_Trip(const uint8_t* Data, size_t Size, bool Scrambled) {
    TEncrypt_State_Guard guard;
    TValue_Writer w;
    Encrypt_Start_Write(w, Scrambled);
    size_t i = 0;
    const auto next = [&](size_t n) {
        uint64_t v = 0;
        for (size_t k = 0; k < n && i < Size; ++k, ++i) v |= uint64_t{Data[i]} << (8 * k);
        return v;
    };
    struct TValue {
        int kind;
        uint64_t bits;
        std::string text;
    };
    std::vector<TValue> written;
    while (i < Size) {
        const int kind = static_cast<int>(next(1) % 7);
        TValue v{kind, next(kind == 5 ? 8 : 4), {}};
        switch (kind) {
        case 0: Write_Boolean(w, v.bits & 1); break;
        case 1: {
            const size_t n = std::min<size_t>(v.bits % 300, Size - i);
            v.text.assign(reinterpret_cast<const char*>(Data + i), n);
            i += n;
            Write_String(w, v.text);
            break;
        }
        case 2: Write_Byte(w, static_cast<uint8_t>(v.bits)); break;
        case 3: Write_Word(w, static_cast<uint16_t>(v.bits)); break;
        case 4: Write_LongInt(w, static_cast<int32_t>(static_cast<uint32_t>(v.bits))); break;
        case 5: {
            double d;
            std::memcpy(&d, &v.bits, sizeof d);
            if (d != d) d = 0; // a NaN never equals itself
            std::memcpy(&v.bits, &d, sizeof d);
            Write_Double(w, d);
            break;
        }
        default: v.bits &= Scrambled ? 0xFFFFFFFFu : 0x7FFFFFFFu; Write_Cardinal(w, static_cast<uint32_t>(v.bits));
        }
        written.push_back(std::move(v));
    }
    TValue_Reader r(w.Bytes());
    Decrypt_Start_Read(r, Scrambled);
    for (const TValue& v : written) {
        bool same = true;
        switch (v.kind) {
        case 0: same = Read_Boolean(r) == (v.bits & 1); break;
        case 1: same = Read_String(r) == v.text; break;
        case 2: same = Read_Byte(r) == static_cast<uint8_t>(v.bits); break;
        case 3: same = Read_Word(r) == static_cast<uint16_t>(v.bits); break;
        case 4: same = Read_LongInt(r) == static_cast<int32_t>(static_cast<uint32_t>(v.bits)); break;
        case 5: {
            const double d = Read_Double(r);
            double e;
            std::memcpy(&e, &v.bits, sizeof e);
            same = d == e;
            break;
        }
        default: same = Read_Cardinal(r) == static_cast<uint32_t>(v.bits);
        }
        if (!same) std::abort();
    }
    if (!r.At_End()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Load_Rules_Data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 2) return 0;
    const uint8_t mode = Data[0];
    const bool scrambled = mode & 1;
    const size_t reads = std::min<size_t>(Data[1], Size - 2);
    const uint8_t* kinds = Data + 2;
    const uint8_t* stream = kinds + reads;
    const size_t stream_size = Size - 2 - reads;

    if ((mode >> 1 & 7) == 7) {
        Round_Trip(stream, stream_size, scrambled);
        return 0;
    }
    TEncrypt_State_Guard guard;
    Load_Version = Versions[mode >> 4 & 7];
    TValue_Reader r(std::vector<uint8_t>(stream, stream + stream_size));
    try {
        Decrypt_Start_Read(r, scrambled);
        switch (mode >> 1 & 7) {
        case 0:
            for (size_t k = 0; k < reads; ++k) Read_Typed(r, kinds[k]);
            break;
        case 1:
            switch (Data[1] % 6) {
            case 0: {
                TAbilities_Inherent abilities(nullptr, 19);
                abilities.Load(r);
                break;
            }
            case 1: {
                TCargo_Item_List cargo;
                cargo.Load(r);
                break;
            }
            case 2: {
                TMovement_Log log;
                log.Load(r);
                break;
            }
            case 3: {
                TConstruction_Queue queue;
                queue.Load(r);
                break;
            }
            case 4: {
                TPlanet planet;
                TPlanet_Owner colony(&planet);
                colony.Load(r, mode & 0x80);
                break;
            }
            default: {
                TOrders_List orders;
                orders.Load(r);
                break;
            }
            }
            break;
        default: {
            const std::unique_ptr<TSpace_Object> object = New_Object((mode >> 1 & 7) - 2);
            object->Load(r, mode & 0x80);
            break;
        }
        }
    } catch (const EStarhold_Error&) {
    }
    Load_Version.clear();
    Fuzz_Forget_Run_Formulas();
    return 0;
}
