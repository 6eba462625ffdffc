// Natively the substitute logbook's library provides the calls under their
// own names.
#include "host_binding.h"

extern "C" {
int32_t dbf_open(const char* path, void* db_work);
int32_t dbf_rcount(void* db_work);
int32_t dbf_close(void* db_work);
int32_t HamlogOpen(int32_t zero, void* record_buffer, const char* path, int32_t zero2);
int32_t HamlogClose(void* record_buffer, int32_t zero);
int32_t THW_read(void* record_buffer, int32_t record_number, int32_t two);
int32_t THW_append(void* record_buffer, int32_t sixteen, int32_t* zero);
int32_t SetDbsShare(int32_t four);
int32_t idx_open(const char* path, void* index_work);
int32_t idx_search(void* index_work, const char* key, int32_t six);
int32_t idx_next(void* index_work);
int32_t idx_close(void* index_work);
int32_t GetDxEntity(const char* call, char* destination);
int32_t ThwString(char* destination, void* record_buffer, int16_t field);
int32_t SetThBuffer(void* record_buffer, const char* text, int16_t field);
}

namespace host {

const HostApi& Library() {
  static const HostApi api{&dbf_open,    &dbf_rcount, &dbf_close,  &HamlogOpen, &HamlogClose,
                           &THW_read,    &THW_append, &SetDbsShare, &idx_open,  &idx_search,
                           &idx_next,    &idx_close,  &GetDxEntity, &ThwString, &SetThBuffer};
  return api;
}

}  // namespace host
