/*
 * Checks the real asset folder, not a made-up one: its manifest must parse without a message,
 * contain every id in a fixed list, and point at files that decode to something audible or
 * visible. Each test builds its own AssetLibrary on AssetDir and then walks either RequiredIds or
 * the manifest entries. Because the library answers a bad asset with a fallback instead of
 * failing, the returned objects alone prove little. The fixture therefore records all log output,
 * and an empty record is what shows that no fallback was served.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"

namespace {

// The folder is fixed at compile time by a macro that must expand to something convertible to a
// path, such as a string literal.
std::filesystem::path AssetDir() {
    return CHALKDUST_ASSET_DIR;
}

// The ids the school, the menus and the first characters are built from. Scene builders name
// these; removing a source that one of them needs fails here rather than as a magenta wall.
const std::vector<std::string>& RequiredIds() {
    // The lambda runs once, on the first call, and later calls return the same vector. Ids without
    // a counter are written out, and numbered families are appended by the loops after them, which
    // add 89 ids in all.
    static const std::vector<std::string> ids = [] {
        // Order does not matter here, and a repeated id would only be looked up twice. The
        // prefixes are naming habit as far as these tests go: whether an id is audio or a picture
        // is decided by the kind in its manifest entry. An id whose family has a counter belongs
        // in the loops below, unless it breaks the pattern, as ui_gameover_rare and ui_keypad_kok
        // do.
        std::vector<std::string> v = {"tex_hall_wall",
                                      "tex_class_wall",
                                      "tex_hall_floor",
                                      "tex_carpet",
                                      "tex_ceiling",
                                      "tex_window",
                                      "tex_chalkboard",
                                      "tex_desk",
                                      "tex_locker",
                                      "tex_soda_machine",
                                      "tex_bar_machine",
                                      "tex_payphone",
                                      "tex_sign_exit",
                                      "tex_sign_office",
                                      "tex_sign_faculty",
                                      "tex_bus",
                                      "tex_exit_gate",
                                      "tex_exit_gate_map",
                                      "sky_day",
                                      "sky_sunset",
                                      "sky_black",
                                      "spr_teacher_idle",
                                      "spr_teacher_slap1",
                                      "spr_teacher_slap2",
                                      "spr_teacher_slap3",
                                      "spr_teacher_run_run1",
                                      "spr_teacher_run_run2",
                                      "spr_teacher_run_write",
                                      "spr_principal_awake",
                                      "spr_principal_asleep",
                                      "spr_principal_riding",
                                      "spr_vureruvi_normal",
                                      "spr_vureruvi_disappointed",
                                      "spr_bully",
                                      "spr_crafters_hidden",
                                      "spr_crafters_angry",
                                      "spr_sweeper",
                                      "spr_reduzu",
                                      "spr_magic_student_normal",
                                      "spr_magic_student_windup",
                                      "spr_magic_student_throw",
                                      "spr_spell",
                                      "spr_test_agent",
                                      "spr_notebook_upright",
                                      "spr_notebook_flat",
                                      "spr_notebook_learn_upright",
                                      "spr_notebook_learn_flat",
                                      "spr_mark_right",
                                      "spr_mark_wrong",
                                      "spr_alarm_clock_idle",
                                      "spr_alarm_clock_ring",
                                      "spr_soda_spray",
                                      "spr_tape_player_open",
                                      "spr_tape_player_closed",
                                      "ui_item_0",
                                      "ui_noitem",
                                      "ui_slot_marker",
                                      "ui_reticle",
                                      "ui_reticle_hint",
                                      "ui_stamina_frame",
                                      "ui_stamina_fill",
                                      "ui_stamina_warning",
                                      "ui_learn_right",
                                      "ui_learn_wrong",
                                      "ui_keypad_kminus",
                                      "ui_keypad_kclear",
                                      "ui_keypad_kok",
                                      "ui_teacher_feed_talk1",
                                      "ui_teacher_feed_talk2",
                                      "ui_teacher_feed_angry1",
                                      "ui_teacher_feed_angry2",
                                      "ui_task_frame",
                                      "ui_boots",
                                      "ui_rope_high",
                                      "ui_rope_mid",
                                      "ui_rope_low",
                                      "ui_rope_ground",
                                      "ui_rope_overlay",
                                      "ui_warning",
                                      "ui_title",
                                      "ui_gameover_rare",
                                      "ui_detention",
                                      "ui_button_normal",
                                      "ui_button_hover",
                                      "ui_button_pressed",
                                      "ui_switch_off",
                                      "ui_switch_on",
                                      "snd_slap",
                                      "snd_door_open",
                                      "snd_door_close",
                                      "snd_swing",
                                      "snd_notebook_chime",
                                      "snd_notebook_respawn",
                                      "snd_grade_right",
                                      "snd_grade_wrong",
                                      "snd_buzz",
                                      "snd_switch",
                                      "snd_run_step",
                                      "snd_motor_loop",
                                      "snd_alarm_ring",
                                      "snd_tape",
                                      "snd_soda",
                                      "snd_spray",
                                      "snd_zerur_spray",
                                      "snd_sweep",
                                      "snd_screech",
                                      "snd_hang",
                                      "snd_final",
                                      "snd_lights_out",
                                      "snd_whistle",
                                      "snd_tie",
                                      "snd_throw",
                                      "snd_crafters_loop",
                                      "snd_amb_creak",
                                      "snd_amb_drip",
                                      "mus_school",
                                      "mus_learn",
                                      "mus_escape",
                                      "mus_finale",
                                      "vo_teacher_plus",
                                      "vo_teacher_minus",
                                      "vo_teacher_times",
                                      "vo_teacher_divided",
                                      "vo_teacher_equals",
                                      "vo_teacher_intro",
                                      "vo_teacher_howto",
                                      "vo_teacher_tutor",
                                      "vo_teacher_all_notebooks",
                                      "vo_teacher_ending",
                                      "vo_teacher_need_more",
                                      "vo_teacher_started",
                                      "vo_principal_detention",
                                      "vo_principal_delay",
                                      "vo_principal_no_running",
                                      "vo_principal_no_faculty",
                                      "vo_principal_no_drinking",
                                      "vo_principal_no_escaping",
                                      "vo_bully_denied",
                                      "vo_crafters_intro",
                                      "vo_sweeper_intro",
                                      "vo_vureruvi_oops",
                                      "vo_vureruvi_lets_play",
                                      "vo_vureruvi_congrats",
                                      "vo_vureruvi_ready_go",
                                      "vo_vureruvi_sad"};
        // Both ends are included, so this gives the ten ids vo_teacher_num_0 to vo_teacher_num_9.
        for (int i = 0; i <= 9; ++i) v.push_back("vo_teacher_num_" + std::to_string(i));
        // The digit keys complete the keypad, whose kminus, kclear and kok are in the list above.
        for (int i = 0; i <= 9; ++i) v.push_back("ui_keypad_k" + std::to_string(i));
        // Starts at 1, so no spr_item_0 is required, although ui_item_0 is listed above.
        for (int i = 1; i <= 10; ++i) v.push_back("spr_item_" + std::to_string(i));
        // Runs from 1 to 10, unlike the teacher's digits, which run from 0 to 9.
        for (int i = 1; i <= 10; ++i) v.push_back("vo_vureruvi_num_" + std::to_string(i));
        for (int i = 1; i <= 5; ++i) v.push_back("vo_teacher_praise_" + std::to_string(i));
        // Five numbered pictures, in addition to ui_gameover_rare above.
        for (int i = 1; i <= 5; ++i) v.push_back("ui_gameover_" + std::to_string(i));
        for (int i = 1; i <= 3; ++i) v.push_back("vo_teacher_problem_" + std::to_string(i));
        for (int i = 1; i <= 3; ++i) v.push_back("vo_principal_scold_" + std::to_string(i));
        // The upper bound is excluded here, so the last of the sixteen ids is spr_zurud_v15.
        for (int i = 0; i < 16; ++i) v.push_back("spr_zurud_v" + std::to_string(i));
        // The suffix is the listed value itself and not a running index, giving
        // vo_principal_time_15 and so on up to vo_principal_time_99. Another value needs its own
        // number in this list.
        for (int s : {15, 30, 45, 60, 99}) v.push_back("vo_principal_time_" + std::to_string(s));
        // Four words with two variants each make eight ids, from vo_zurud_found_1 to
        // vo_zurud_random_2. The first piece is wrapped in std::string because two character
        // pointers cannot be added.
        for (const char* who : {"found", "lost", "hug", "random"}) {
            for (int i = 1; i <= 2; ++i)
                v.push_back(std::string("vo_zurud_") + who + "_" + std::to_string(i));
        }
        // Makes four ids, such as vo_bully_taunt_1. The bully's denied line has no variants and is
        // listed above.
        for (const char* what : {"taunt", "thanks"}) {
            for (int i = 1; i <= 2; ++i)
                v.push_back(std::string("vo_bully_") + what + "_" + std::to_string(i));
        }
        return v;
    }();
    // The vector has static storage, so the reference stays valid for callers that keep it.
    return ids;
}

// Collects whatever the library logs, whatever its level, so even a mild message makes a test that
// expects silence fail. Tests create the library themselves, after SetUp, because the manifest is
// read and its problems are logged during construction.
class GeneratedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        log.SetSink(
            [this](engine::Log::Level, std::string_view line) { errors.emplace_back(line); });
    }
    engine::Log log;
    std::vector<std::string> errors;
};

TEST_F(GeneratedAssets, ManifestReadsCleanlyAndNamesEveryRequiredId) {
    engine::AssetLibrary library(AssetDir(), log);
    // The streamed message is evaluated only when the check fails, and then there is at least one
    // element for front() to return.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Uses EXPECT so that one run lists all absent ids. This only asks whether the id is known,
    // and loading is left to the next test.
    for (const std::string& id : RequiredIds()) EXPECT_TRUE(library.Has(id)) << id;
}

TEST_F(GeneratedAssets, EveryEntryLoadsFromItsOwnFile) {
    engine::AssetLibrary library(AssetDir(), log);
    // Without this an empty manifest would skip the loop and pass.
    ASSERT_FALSE(library.manifest().entries().empty());
    for (const engine::ManifestEntry& entry : library.manifest().entries()) {
        // Adds the id to any failure inside the loop, including those checks that print no name of
        // their own.
        SCOPED_TRACE(entry.id);
        // Checked on disk directly, because a request for an absent file would still return a
        // usable fallback.
        EXPECT_TRUE(std::filesystem::is_regular_file(AssetDir() / entry.file)) << entry.file;
        // Selects the getter. The three audio kinds go to GetClip, and all others, including
        // textures and skies, go to GetSprite. A new audio kind has to be added here, or its
        // entries would be requested as sprites.
        bool audio = entry.kind == "sound" || entry.kind == "music" || entry.kind == "voice";
        if (audio) {
            auto clip = library.GetClip(entry.id);
            // A lower bound of 50 milliseconds catches clips that decode but hold next to nothing.
            EXPECT_GT(clip->length(), 0.05f);
            // Generated audio has to be mono, although the decoder itself also accepts stereo.
            EXPECT_EQ(clip->channels, 1);
        } else {
            // Textures and skies are requested as sprites too. That has to work without a log
            // message, or the final check fails.
            auto sprite = library.GetSprite(entry.id);
            // The third and fourth numbers of the rect are its width and height, so an empty area
            // is refused.
            EXPECT_GT(sprite->rect.z, 0.0f);
            EXPECT_GT(sprite->rect.w, 0.0f);
            const auto& pixels = sprite->texture->pixels;
            bool drawn = false;
            // Starts at byte 3, the alpha of the first pixel, and moves one RGBA pixel at a time
            // until it meets a non-zero value. The scan covers the whole texture, so for a frame
            // on a shared sheet it tells that the sheet has content, not that this rect does. A
            // texture without pixels leaves drawn false and fails.
            for (std::size_t i = 3; i < pixels.size() && !drawn; i += 4) drawn = pixels[i] != 0;
            EXPECT_TRUE(drawn) << "the picture is fully transparent";
        }
    }
    // Has to come after the loop, since files are decoded on request and their errors appear only
    // then.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GeneratedAssets, VoicesCarryCaptionsAndLoopsSaySo) {
    engine::AssetLibrary library(AssetDir(), log);
    // Gathers the ids first, so that the named loops can be checked once the whole manifest has
    // been walked.
    std::set<std::string> loops;
    for (const engine::ManifestEntry& entry : library.manifest().entries()) {
        if (entry.kind == "voice") {
            // The caption is the text shown for a spoken line, and an entry without one reads back
            // as an empty string.
            EXPECT_FALSE(library.Caption(entry.id).empty()) << entry.id;
            EXPECT_TRUE(entry.params.count("speaker")) << entry.id;
        }
        // Only the presence of the parameter counts. Its value is not examined, and the entry may
        // be of any kind.
        if (entry.params.count("loop")) loops.insert(entry.id);
    }
    // These four must be marked as loops. Others may be marked as well without failing the test.
    for (const char* id : {"mus_school", "mus_finale", "snd_motor_loop", "snd_run_step"}) {
        EXPECT_TRUE(loops.count(id)) << id;
    }
}

}  // namespace
