// Stand-ins for the two seams of the logbook link: a screen that records
// what the link asked of it, and a logbook window that answers each request
// from a form and a record count while the request waits, as the logbook does.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/entry_watcher.h"
#include "core/host_reply.h"
#include "core/link_seams.h"
#include "core/link_state.h"
#include "core/vocabulary.h"
#include "text/sjis.h"

namespace test {

class ScreenStub : public hostlink::LinkScreen {
 public:
  explicit ScreenStub(const hostlink::LinkState& s) : s_(s) {}

  void ShowEntry(std::string_view code, std::string_view mode, std::string_view band) override {
    shown.push_back(std::string(code) + "|" + std::string(mode) + "|" + std::string(band));
  }
  void ClearEntry() override { Note("clear"); }
  void ResetGrids() override { Note("reset"); }
  void ShowStatus(vocab::EntityKind kind, const hostlink::Entry&) override { Note(Kind(kind) + " status"); }
  void SpecialLookup(vocab::EntityKind kind, const hostlink::Entry&) override { Note(Kind(kind) + " special"); }
  void MarkWorked(const hostlink::StoredQso& qso) override {
    std::string mark;
    for (int field : {vocab::kCall, vocab::kEntityCode, vocab::kFrequency, vocab::kMode})
      mark += (mark.empty() ? "" : " ") + std::string(sjis::TrimBlanks(qso[field - 1]));
    marks.push_back(mark);
    Note("mark");
  }
  void ShowAppendFailure(std::string_view snapshot) override { failures.emplace_back(snapshot); }
  void ShowRecordCount(std::string_view count) override { counts.emplace_back(count); }
  void Refresh() override { ++refreshes; }
  // The message queue of the main window: the posted catch-ups not yet run.
  void PostCatchUp() override { ++posted; }

  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  std::vector<std::string> shown;
  std::vector<std::string> counts;
  std::vector<std::string> marks;  // "call code frequency mode" of each contact marked
  std::vector<std::string> failures;  // the snapshot of each append failure said
  int refreshes = 0;
  int posted = 0;
  // Runs inside every event, as a message arriving meanwhile would.
  std::function<void()> during_event;

 private:
  static std::string Kind(vocab::EntityKind kind) { return kind == vocab::EntityKind::kDx ? "dx" : "ja"; }
  void Note(std::string event) {
    events.push_back(std::move(event));
    if (during_event) during_event();
  }
  const hostlink::LinkState& s_;
};

class LogbookStub : public hostlink::LogbookWindow {
 public:
  LogbookStub(hostlink::LinkState& s, hostlink::HostLink& link) : s_(s), link_(link) {}

  std::uintptr_t Find() override { return window; }
  bool Send(std::uintptr_t host, std::uintptr_t own, std::uint32_t request) override {
    sends.push_back(s_.request_tag + " " + std::to_string(request) + " to " + std::to_string(own));
    if (host == 0 || hung) return false;
    std::string reply = request == hostlink::kEntryRequest ? entry : "Count=" + std::to_string(count);
    hostlink::CopyData data{reply.data(), reply.size(), false};
    hostlink::ReceiveMessage(s_, link_, &data);
    return true;
  }

  std::uintptr_t window = 0x1234;
  std::string entry;
  int count = 0;
  bool hung = false;
  std::vector<std::string> sends;

 private:
  hostlink::LinkState& s_;
  hostlink::HostLink& link_;
};

}  // namespace test
