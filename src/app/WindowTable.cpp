/*
 * Reaches windows through the address of their global pointer and callbacks that restore its type,
 * so Get sees its current value.
 */
#include "app/WindowTable.h"

CWindowTable gWindowTable;

void CWindowTable::Clear() {
  for (SEntry& entry : mEntries) entry = SEntry();
}

CFormModel* CWindowTable::Get(int state) const {
  if (!IsSet(state)) return nullptr;
  const SEntry& entry = mEntries[state];
  return entry.get(entry.global);
}

void CWindowTable::DeleteWindow(int state) {
  if (!IsSet(state)) return;
  const SEntry& entry = mEntries[state];
  entry.destroy(entry.global);
}
