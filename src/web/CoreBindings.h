// The functions the page calls, as a plain C interface: numbers and UTF-8
// texts in, one UTF-8 text (JSON or plain) out. The returned text stays valid
// until the next call.
#pragma once

#include <cstdint>

extern "C" {

const char* hw_choices();
const char* hw_set_word(const char* english, const char* words);
const char* hw_settings_text(const char* baseText, int preset, int method);
const char* hw_unread_settings(const char* settingsText);
const char* hw_build_settings(const char* settingsText);
const char* hw_build(const char* settingsText, uint32_t seed, int balanced, int tries,
                     const char* criteriaText);
const char* hw_stats(const char* code, const char* criteriaText);
const char* hw_criteria(const char* criteriaText);
const char* hw_change_criteria(const char* criteriaText, const char* name, int on,
                               const char* number);
const char* hw_share_link(const char* code, const char* base);
const char* hw_open_world(const char* text);
const char* hw_setup(const char* code, const char* settingsText);
const char* hw_controls_apply(const char* settingsText);
const char* hw_controls_select(const char* page, int id, int index);
const char* hw_controls_slide(int id, int position);
const char* hw_controls_size_of(const char* code);
const char* hw_build_steps(const char* settingsText, uint32_t seed);
const char* hw_view_scene(const char* code, const char* islandCode, int mode, const char* greys);
const char* hw_scene(const char* code, int marks, int seats);

}  // extern "C"
