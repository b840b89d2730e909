/*
 * Holds the tech-area table and sums its areas' highest levels, skipping empty entries, with
 * overflow checked.
 */
#include "rules/game/Datafile_TechArea.h"

TRule_Table<TTech_Area> Tech_Areas;

int32_t Get_Total_Tech_Area_Levels() {
    int32_t total = 0;
    for (int32_t i = 1; i <= Tech_Areas.Count(); ++i)
        if (const TTech_Area* area = Tech_Areas.Get(i)) total = Checked_Add(total, int32_t{area->Max_Level});
    return total;
}
