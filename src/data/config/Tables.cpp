/*
 * Registers the classes listed in AllTables; a new table must join that list.
 */
#include "data/config/Tables.h"

#include "framework/config/TableReader.h"

void StaticConfig::RegisterTables() {
    AllTables::ForEach([]<class Table>() { Kestrel::RegisterTable<Table>(); });
}
