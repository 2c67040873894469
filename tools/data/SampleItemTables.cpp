// The sample items, equipment, costumes and parts: every item a user can own, the uniform set of
// each world team, the look items, the parts those name and the numbers of item growth. The id
// conventions are in tools/data/SampleItemIds.h (shared with the generators whose tables link here).
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "tools/data/SampleItemIds.h"
#include "tools/data/SampleLobbyIds.h"
#include "tools/data/SampleLogos.h"
#include "tools/data/SampleStrings.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

using E = EQUIP_ITEM_TYPE;
using S = TEAM_ITEM_EQUIP;
using K = PartKind;

// Supplies the path text in the third column of a parts row; Writer::Part is the caller. The group
// kinds from 81 up have no case and would get "Parts". Because of that default, a new part kind
// added to the enum without a case here also ends up under "Parts" without any error.
const char* KindFolder(K kind) {
    switch (kind) {
        case K::Body: return "Uniform/Body";
        case K::BodyUndershirt: return "Uniform/BodyUnder";
        case K::FrontNumberL: return "Uniform/NumberL";
        case K::FrontNumberR: return "Uniform/NumberR";
        case K::BackName: return "Uniform/BackName";
        case K::Pants: return "Uniform/Pants";
        case K::PantsShort: return "Uniform/PantsShort";
        case K::Cap: return "Uniform/Cap";
        case K::HelmetL: return "Helmet/Left";
        case K::HelmetR: return "Helmet/Right";
        case K::CatcherBody: return "Catcher/Body";
        case K::CatcherHelmet: return "Catcher/Helmet";
        case K::CatcherGlove: return "Catcher/Glove";
        case K::Shoes: return "Shoes";
        case K::GloveL: return "Glove/Left";
        case K::GloveR: return "Glove/Right";
        case K::BatL: return "Bat/Left";
        case K::BatR: return "Bat/Right";
        case K::AttackGloveL: return "BattingGlove/Left";
        case K::AttackGloveR: return "BattingGlove/Right";
        case K::ArmbandL: return "Armband/Left";
        case K::ArmbandR: return "Armband/Right";
        case K::ArmbandUndershirtL: return "Armband/UnderLeft";
        case K::ArmbandUndershirtR: return "Armband/UnderRight";
        case K::GuardArmL: return "GuardArm/Left";
        case K::GuardArmR: return "GuardArm/Right";
        case K::GuardArmUndershirtL: return "GuardArm/UnderLeft";
        case K::GuardArmUndershirtR: return "GuardArm/UnderRight";
        case K::GuardFootL: return "GuardFoot/Left";
        case K::GuardFootR: return "GuardFoot/Right";
        case K::GuardFootShortL: return "GuardFoot/ShortLeft";
        case K::GuardFootShortR: return "GuardFoot/ShortRight";
        case K::Goggle: return "Goggle";
        case K::FrontLogo: return "Logo/Front";
        case K::CapLogo: return "Logo/Cap";
        case K::HelmetLogo: return "Logo/Helmet";
        case K::Arms: return "Skin/Arms";
        case K::HandL: return "Skin/HandLeft";
        case K::HandR: return "Skin/HandRight";
        case K::Face: return "Head/Face";
        case K::Hair: return "Head/Hair";
        case K::Beard: return "Head/Beard";
        default: return "Parts";
    }
}

// A text with a number after it in every language ("Glove 3").
Texts6 Numbered(const Texts6& t, int n) {
    // The number follows a single space in all six languages. The texts are filled by position, so
    // their order here has to stay the order of the Texts6 members.
    const std::string k = " " + std::to_string(n);
    return {t.kr + k, t.en + k, t.jp + k, t.esp + k, t.cn1 + k, t.cn2 + k};
}

// The tables of the family, written in the order things are made; parts and groups only once. Each
// item's name and description go into the lobby string table.
class Writer {
public:
    // Opens all six tables up front and keeps references to them, so the table set has to outlive
    // the writer. The generator functions below share one writer, which is what lets its duplicate
    // checks work across them.
    explicit Writer(SampleTableSet& out)
        : m_out(out),
          items(out.Table("TBL/SIItemTBL")),
          parts(out.Table("TBL/SIPartsItemTBL")),
          groups(out.Table("TBL/SIItemPartsGroupTBL")),
          sets(out.Table("TBL/SIPartsGroupTBL")),
          costumes(out.Table("TBL/SICostumeItemTBL")),
          effects(out.Table("TBL/SIEquipEffectTBL")) {}

    // Returns the id whether or not a row was written, so callers can name a part as often as they
    // like without tracking who made it first. Team and variant must each stay below 100, or the
    // id runs into that of another team or kind. The cap of team 7 is kind 8, variant 0: id
    // 60080700, with 700 in the second column.
    std::uint32_t Part(K kind, int team, int variant) {
        const std::uint32_t id = PartID(kind, team, variant);
        if (m_parts.insert(id).second) parts.Row(id, team * 100 + variant, KindFolder(kind));
        return id;
    }
    // A group of up to five parts of one kind of look, all of the group's team and variant.
    std::uint32_t Group(K kind, int team, int variant, std::initializer_list<K> partKinds) {
        // Making the entries through Part also writes their rows, so a group made this way cannot
        // name a part that has no row. The order of the kinds becomes the order of the group's
        // columns.
        std::vector<std::uint32_t> entries;
        for (K partKind : partKinds) entries.push_back(Part(partKind, team, variant));
        return Group(PartsGroupID(kind, team, variant), kind, entries);
    }
    // Takes a ready id and entries, for groups that mix a team's own parts with shared ones, such
    // as the body groups. The first call for an id wins: a later call with other entries returns
    // the same id and its entries are dropped.
    std::uint32_t Group(std::uint32_t id, K kind, std::vector<std::uint32_t> entries) {
        if (!m_groups.insert(id).second) return id;
        // The row has exactly five entry columns. A glove group with two parts becomes left,
        // right, 0, 0, 0, while a sixth entry would be cut off here without notice.
        entries.resize(5, 0);
        groups.Row(id, static_cast<int>(kind), entries[0], entries[1], entries[2], entries[3], entries[4]);
        return id;
    }
    // Writes the item row and both of its texts. A look is given as a part or as a group with the
    // other id 0, and items without a look pass 0 for both. In the calls below the effect
    // condition depends on the effect type: an effect row id for player equipment, a package
    // number for packages, a card kind for player cards.
    void Item(std::uint32_t id, int grade, ITEM_TYPE type, E equip, std::uint32_t partID, std::uint32_t groupID,
              const Texts6& name, const Texts6& desc, int effectType = 0, std::uint32_t effectCondition = 0) {
        // A repeated id returns before the texts as well, so the name and description in the
        // string table always belong to the call that wrote the row.
        if (!m_items.insert(id).second) return;
        // The text ids are computed from the item id, so the same formulas must be used here and
        // for the strings below. Gold, 10000001, gets name 110000001 and description 210000001.
        // The two text ranges stay apart as long as item ids are below 100000000.
        items.Row(id, grade, ItemNameStrID(id), ItemDescStrID(id), type, 0, 0, 0, effectType, effectCondition, equip,
                  partID, groupID, id, 0);
        LobbyString(m_out, ItemNameStrID(id), name);
        LobbyString(m_out, ItemDescStrID(id), desc);
    }

private:
    // Kept because the item texts go to the lobby string table through the whole table set, not
    // through one of the table references below.
    SampleTableSet& m_out;

public:

    // Rows for sets, costumes and effects are written straight through these references, without a
    // duplicate check, so their callers must produce unique ids themselves. Items, parts and
    // groups should go through the methods above, or a second row with the same id becomes
    // possible.
    SampleTable& items;
    SampleTable& parts;
    SampleTable& groups;
    SampleTable& sets;
    SampleTable& costumes;
    SampleTable& effects;

private:
    // One set of used ids per table. They belong to this writer only: a second writer on the same
    // tables would start empty and could repeat rows.
    std::set<std::uint32_t> m_parts, m_groups, m_items;
};

// Player equipment: the item, its look (parts or a group) and its training effect.
void PlayerEquipment(Writer& w) {
    // One kind of player equipment. If the part list is empty, the group field holds a part kind
    // instead of a group kind and each item looks like that single part; goggles are made this
    // way.
    struct Kind {
        E type;
        int count;
        K group;
        // An initializer_list only refers to its values. They live as long as the array below
        // because each entry is brace-initialised in place as an aggregate; giving this struct a
        // constructor, or keeping a copy after the function returns, would leave the list pointing
        // at values that are gone.
        std::initializer_list<K> parts;
        Texts6 name;
        Texts6 desc;
    };
    // The order and the counts decide the effect ids, which are numbered straight through: gloves
    // 1 to 6, bats 7 to 12, batting gloves 13 to 18, goggles 19 to 22, armbands 23 to 26, elbow
    // guards 27 to 29, shin guards 30 to 32. Inserting a kind or raising a count shifts the effect
    // ids of everything after it.
    const Kind kinds[] = {
        {E::E_GLOVE, kGloveCount, K::GroupGlove, {K::GloveL, K::GloveR},
         {"글러브", "Glove", "グローブ", "Guante", "手套", "手套"},
         {"수비력과 송구력을 높여 주는 글러브.", "A fielding glove that raises defence and throwing.",
          "守備力と送球力を上げるグローブ。", "Un guante que mejora la defensa y el tiro.", "提升守备和传球的手套。",
          "提升守備和傳球的手套。"}},
        {E::E_BAT, kBatCount, K::GroupBat, {K::BatL, K::BatR}, {"배트", "Bat", "バット", "Bate", "球棒", "球棒"},
         {"파워와 컨택을 높여 주는 배트.", "A bat that raises power and contact.", "パワーとミートを上げるバット。",
          "Un bate que mejora la potencia y el contacto.", "提升力量和击球的球棒。", "提升力量和擊球的球棒。"}},
        {E::E_ATK_GLOVE, kAttackGloveCount, K::GroupAttackGlove, {K::AttackGloveL, K::AttackGloveR},
         {"배팅 장갑", "Batting Gloves", "バッティンググローブ", "Guantes de bateo", "击球手套", "打擊手套"},
         {"컨택과 주력을 높여 주는 배팅 장갑.", "Batting gloves that raise contact and speed.",
          "ミートと走力を上げる手袋。", "Guantes que mejoran el contacto y la velocidad.", "提升击球和跑速的手套。",
          "提升擊球和跑速的手套。"}},
        {E::E_ACCESSORY, kAccessoryCount, K::Goggle, {}, {"고글", "Goggles", "ゴーグル", "Gafas", "护目镜", "護目鏡"},
         {"정신력과 회복력을 높여 주는 고글.", "Goggles that raise mental strength and recovery.",
          "精神力と回復力を上げるゴーグル。", "Gafas que mejoran la mente y la recuperación.", "提升精神和恢复的护目镜。",
          "提升精神和恢復的護目鏡。"}},
        {E::E_ARMBAND, kArmbandCount, K::GroupArmband,
         {K::ArmbandL, K::ArmbandR, K::ArmbandUndershirtL, K::ArmbandUndershirtR},
         {"암밴드", "Armband", "アームバンド", "Brazalete", "护臂带", "護臂帶"},
         {"체력과 주력을 높여 주는 암밴드.", "An armband that raises stamina and speed.", "体力と走力を上げるアームバンド。",
          "Un brazalete que mejora la resistencia y la velocidad.", "提升体力和跑速的护臂带。", "提升體力和跑速的護臂帶。"}},
        {E::E_GUARD_ARM, kGuardCount, K::GroupGuardArm,
         {K::GuardArmL, K::GuardArmR, K::GuardArmUndershirtL, K::GuardArmUndershirtR},
         {"팔꿈치 보호대", "Elbow Guard", "エルボーガード", "Codera", "护肘", "護肘"},
         {"제구와 구속을 높여 주는 보호대.", "A guard that raises control and ball speed.", "制球と球速を上げるガード。",
          "Una codera que mejora el control y la velocidad.", "提升控球和球速的护肘。", "提升控球和球速的護肘。"}},
        {E::E_GUARD_FOOT, kGuardCount, K::GroupGuardFoot,
         {K::GuardFootL, K::GuardFootR, K::GuardFootShortL, K::GuardFootShortR},
         {"정강이 보호대", "Shin Guard", "フットガード", "Espinillera", "护腿", "護腿"},
         {"체력과 수비력을 높여 주는 보호대.", "A guard that raises stamina and defence.", "体力と守備力を上げるガード。",
          "Una espinillera que mejora la resistencia y la defensa.", "提升体力和守备的护腿。", "提升體力和守備的護腿。"}},
    };
    // The training options an equipment kind raises (E_ITEM_TRAINING_OPTION_TYPE).
    auto options = [](E type) -> std::array<int, 2> {
        // The numbers are the option types 1 to 11 that the effect mix table lists at the end of
        // the generator, and have to agree with its order. The default serves the shin guards, so
        // a new equipment kind without a case would get stamina and defence too.
        switch (type) {
            case E::E_GLOVE: return {10, 11};    // defence, throw
            case E::E_BAT: return {8, 6};        // power, contact against left-handers
            case E::E_ATK_GLOVE: return {7, 9};  // contact against right-handers, speed
            case E::E_ACCESSORY: return {4, 5};  // mental, recovery
            case E::E_ARMBAND: return {1, 9};    // stamina, speed
            case E::E_GUARD_ARM: return {2, 3};  // ball control, ball speed
            default: return {1, 10};             // stamina, defence
        }
    };
    // Counts over all kinds and is not reset between them, which keeps the effect ids unique. It
    // is raised before use, so the first effect is 35000001.
    int effect = 0;
    for (const Kind& kind : kinds) {
        for (int n = 1; n <= kind.count; ++n) {
            // Grades run from 1 to 6 and then start again. With at most six items per kind the
            // grade equals n today; a seventh item would be grade 1 again.
            const int grade = 1 + (n - 1) % 6;
            const std::uint32_t effectID = EquipEffectID(++effect);
            const auto [a, b] = options(kind.type);
            // The first option gets 5 per grade and the second 3 per grade. Bat 4 is grade 4, so
            // it carries 20 for power and 12 for contact against left-handers.
            w.effects.Row(effectID, a, 5 * grade, b, 3 * grade, 0, 0, 0, 0);
            // Exactly one of part and group is set, the other is 0. All of these looks belong to
            // team 0 with n as the variant. Variant 1 of the arm guard and foot guard groups is
            // also named by TeamItemGroupEntries, so both guard kinds need at least one item.
            const std::uint32_t part = kind.parts.size() == 0 ? w.Part(kind.group, 0, n) : 0;
            const std::uint32_t group = kind.parts.size() == 0 ? 0 : w.Group(kind.group, 0, n, kind.parts);
            w.Item(PlayerEquipItemID(kind.type, n), grade, ITEM_TYPE::E_EQUIPPLAYER, kind.type, part, group,
                   Numbered(kind.name, n), kind.desc, 1, effectID);
        }
    }
}

// The uniform set of each world team: its own body, pants, cap, helmet and logos; the shared
// catcher gear and shoes (team 0) and the first glove, bat and batting glove.
void UniformSets(Writer& w) {
    const Texts6 teamPart = {"팀 장비", "Team gear", "チーム装備", "Equipo del club", "球队装备", "球隊裝備"};
    // Team 0 with variant 1 makes this group id 34840001, the value of kCatcherGroupID, and
    // likewise the shoes part below becomes kShoesPartID. The create-team item groups link to
    // those constants, so the variants have to change together.
    w.Item(TeamItemID(0, S::E_CATCHER_ITEM), 1, ITEM_TYPE::E_EQUIPTEAM, E::E_EQUIP_CATCHER, 0,
           w.Group(K::GroupCatcher, 0, 1, {K::CatcherBody, K::CatcherHelmet, K::CatcherGlove}),
           {"포수 장비", "Catcher's Gear", "キャッチャー防具", "Equipo de receptor", "捕手护具", "捕手護具"}, teamPart);
    w.Item(TeamItemID(0, S::E_SHOSE), 1, ITEM_TYPE::E_EQUIPTEAM, E::E_SHOSE, w.Part(K::Shoes, 0, 1), 0,
           {"스파이크", "Spikes", "スパイク", "Spikes", "钉鞋", "釘鞋"}, teamPart);
    // Indexed by side, 0 home and 1 away, like the other two name arrays. The same side number is
    // the variant in the part and group ids.
    const Texts6 bodyName[] = {{"홈 유니폼", "Home Jersey", "ホームユニフォーム", "Camiseta local", "主场球衣", "主場球衣"},
                               {"원정 유니폼", "Away Jersey", "ビジターユニフォーム", "Camiseta visitante", "客场球衣", "客場球衣"}};
    const Texts6 pantsName[] = {{"홈 바지", "Home Pants", "ホームパンツ", "Pantalón local", "主场球裤", "主場球褲"},
                                {"원정 바지", "Away Pants", "ビジターパンツ", "Pantalón visitante", "客场球裤", "客場球褲"}};
    // Names of the create-team uniforms made at the end of the team loop. Their group column holds
    // an id of the create-team item groups, not of the parts groups, and those group rows are not
    // written here. The away uniform of set 3 is item 51000031 and names group 77000031.
    const Texts6 starterName[] = {{"창단 홈 유니폼", "Founding Home Uniform", "創設ホームユニフォーム", "Uniforme local fundador",
                                   "创队主场球衣", "創隊主場球衣"},
                                  {"창단 원정 유니폼", "Founding Away Uniform", "創設ビジターユニフォーム",
                                   "Uniforme visitante fundador", "创队客场球衣", "創隊客場球衣"}};
    // Starts at 1 because team number 0 stands for the shared items and parts, which were made
    // above.
    for (int team = 1; team <= kWorldTeamCount; ++team) {
        for (int side = 0; side < 2; ++side) {
            // A body group's entries: body, body with undershirt, front left and right numbers, back
            // name; the numbers and the back name are shared parts (team 0).
            const std::uint32_t body =
                w.Group(PartsGroupID(K::GroupBody, team, side), K::GroupBody,
                        {w.Part(K::Body, team, side), w.Part(K::BodyUndershirt, team, side),
                         w.Part(K::FrontNumberL, 0, 1), w.Part(K::FrontNumberR, 0, 1), w.Part(K::BackName, 0, 1)});
            w.Item(TeamItemID(team, side == 0 ? S::E_BODY_H : S::E_BODY_A), 1, ITEM_TYPE::E_EQUIPTEAM, E::E_BODY, 0, body,
                   Numbered(bodyName[side], team), teamPart);
            // Both pants parts carry the team and side of the group, so the short form of Group is
            // enough here. The body group above has to list its entries one by one because three
            // of them are team 0 parts.
            w.Item(TeamItemID(team, side == 0 ? S::E_PANTS_H : S::E_PANTS_A), 1, ITEM_TYPE::E_EQUIPTEAM, E::E_PANTS, 0,
                   w.Group(K::GroupPants, team, side, {K::Pants, K::PantsShort}), Numbered(pantsName[side], team), teamPart);
        }
        // Variant 0 is what CapPartID builds, and both the uniform colours and the create-team
        // item groups refer to the cap through that function.
        w.Item(TeamItemID(team, S::E_CAP), 1, ITEM_TYPE::E_EQUIPTEAM, E::E_CAP, w.Part(K::Cap, team, 0), 0,
               Numbered({"모자", "Cap", "キャップ", "Gorra", "球帽", "球帽"}, team), teamPart);
        // The helmet is the same for home and away, hence variant 0 whatever the side.
        // TeamItemGroupEntries names this group with the same 0.
        w.Item(TeamItemID(team, S::E_HELMET), 1, ITEM_TYPE::E_EQUIPTEAM, E::E_HELMET, 0,
               w.Group(K::GroupHelmet, team, 0, {K::HelmetL, K::HelmetR}),
               Numbered({"헬멧", "Helmet", "ヘルメット", "Casco", "头盔", "頭盔"}, team), teamPart);
        // The three logo parts are made here and named again by the team's emblem group below.
        // That second use finds the ids already known and adds no rows, provided both keep variant
        // 0.
        w.Item(TeamItemID(team, S::E_FLOGO), 1, ITEM_TYPE::E_EQUIPTEAM, E::E_NONE, w.Part(K::FrontLogo, team, 0), 0,
               Numbered({"가슴 로고", "Chest Logo", "胸ロゴ", "Logo del pecho", "胸前标志", "胸前標誌"}, team), teamPart);
        w.Item(TeamItemID(team, S::E_CAP_LOGO), 1, ITEM_TYPE::E_EQUIPTEAM, E::E_NONE, w.Part(K::CapLogo, team, 0), 0,
               Numbered({"모자 로고", "Cap Logo", "キャップロゴ", "Logo de la gorra", "球帽标志", "球帽標誌"}, team), teamPart);
        w.Item(TeamItemID(team, S::E_HELMET_LOGO), 1, ITEM_TYPE::E_EQUIPTEAM, E::E_NONE, w.Part(K::HelmetLogo, team, 0), 0,
               Numbered({"헬멧 로고", "Helmet Logo", "ヘルメットロゴ", "Logo del casco", "头盔标志", "頭盔標誌"}, team),
               teamPart);

        // The team's emblem item: front, cap and helmet logo. Its effect condition is the emblem
        // number plus 1, the number of a built-in logo the data set ships (the teams share them in turn).
        w.Item(EmblemItemID(team), 1, ITEM_TYPE::E_EMBLEM, E::E_NONE, 0,
               w.Group(K::GroupEmblem, team, 0, {K::FrontLogo, K::CapLogo, K::HelmetLogo}),
               Numbered({"엠블럼", "Emblem", "エンブレム", "Emblema", "队徽", "隊徽"}, team),
               {"유니폼과 모자, 헬멧의 로고.", "The logo of jersey, cap and helmet.", "ユニフォームと帽子とヘルメットのロゴ。",
                "El logo de camiseta, gorra y casco.", "球衣、球帽和头盔的标志。", "球衣、球帽和頭盔的標誌。"},
               0, static_cast<std::uint32_t>((team - 1) % kSampleLogoCount + 1));

        // The row is built as text because its length follows the slot enum: set id, team number,
        // then one item id per slot in the order of the slot values. Team 7 starts with 18000007
        // and 7.
        std::vector<std::string> row = {std::to_string(UniformSetID(team)), std::to_string(team)};
        for (int slot = 0; slot < static_cast<int>(S::E_MAX); ++slot) {
            // The team's own item is the default for a slot. A slot added to the enum therefore
            // needs either an item made for each team above or a case below; otherwise the set
            // names an item id that has no row.
            std::uint32_t item = TeamItemID(team, static_cast<S>(slot));
            // These five slots have no item per team, so they are redirected to the shared team 0
            // items or to the first item of the matching player equipment.
            switch (static_cast<S>(slot)) {
                case S::E_CATCHER_ITEM: item = TeamItemID(0, S::E_CATCHER_ITEM); break;
                case S::E_SHOSE: item = TeamItemID(0, S::E_SHOSE); break;
                case S::E_GLOVE: item = PlayerEquipItemID(E::E_GLOVE, 1); break;
                case S::E_BAT: item = PlayerEquipItemID(E::E_BAT, 1); break;
                case S::E_ATK_GLOVE: item = PlayerEquipItemID(E::E_ATK_GLOVE, 1); break;
                default: break;
            }
            row.push_back(std::to_string(item));
        }
        w.sets.RowOf(row);

        // The create-team set of the same number dresses in this team's uniform.
        for (int side = 0; side < 2; ++side)
            w.Item(CreateTeamUniformItemID(team, side), 1, ITEM_TYPE::E_EQUIPTEAM, E::E_BODY, 0,
                   TeamItemGroupID(team, side), Numbered(starterName[side], team), teamPart);
    }
}

// Skins (in CS_SKIN_TYPE order, each with its arms and hands), the faces of each skin, beards and hairs.
void LookItems(Writer& w) {
    // Variants count from 1 while the skin index counts from 0, so skin 0 is costume number 1 with
    // group variant 1 and the value 100 in the last column.
    for (int skin = 0; skin < 3; ++skin) {
        const std::uint32_t group = w.Group(K::GroupSkin, 0, skin + 1, {K::Arms, K::HandL, K::HandR});
        w.costumes.Row(CostumeItemID(COSTUME_ITEM_TYPE::E_SKIN, skin + 1), COSTUME_ITEM_TYPE::E_SKIN, 0, group, 100 + skin);
    }
    // Must stay in the same order as the skins above, since the skin index picks the face type.
    const COSTUME_ITEM_TYPE faces[] = {COSTUME_ITEM_TYPE::E_YELLOW_FACE, COSTUME_ITEM_TYPE::E_BLACK_FACE,
                                       COSTUME_ITEM_TYPE::E_WHITE_FACE};
    for (int skin = 0; skin < 3; ++skin) {
        for (int n = 1; n <= kFaceCount; ++n) {
            // The team position of the part id holds the skin number here, which keeps the faces
            // of different skins apart: skin index 1 with face 4 gives part 60400204 and last
            // column 214. The last column leaves ten values per skin, so an eleventh face of one
            // skin would repeat the first number of the next.
            w.costumes.Row(CostumeItemID(faces[skin], n), faces[skin], w.Part(K::Face, skin + 1, n), 0,
                           200 + skin * 10 + n);
        }
    }
    for (int n = 1; n <= kBeardCount; ++n) {  // the first beard is none
        // The first beard still gets a costume row, so the positions of the others count from it,
        // but no part is made for it. Beard parts begin at variant 2.
        w.costumes.Row(CostumeItemID(COSTUME_ITEM_TYPE::E_BEARD, n), COSTUME_ITEM_TYPE::E_BEARD,
                       n == 1 ? 0u : w.Part(K::Beard, 0, n), 0, 300 + n);
    }
    for (int n = 1; n <= kHairCount; ++n) {
        w.costumes.Row(CostumeItemID(COSTUME_ITEM_TYPE::E_HAIR, n), COSTUME_ITEM_TYPE::E_HAIR, w.Part(K::Hair, 0, n), 0,
                       400 + n);
    }
}

// Money, cash, cards, consumables and the other items without a look.
void OtherItems(Writer& w) {
    const Texts6 currency = {"게임 재화.", "Game currency.", "ゲーム通貨。", "Moneda del juego.", "游戏货币。", "遊戲貨幣。"};
    w.Item(kGoldItemID, 1, ITEM_TYPE::E_MONEY, E::E_NONE, 0, 0, {"골드", "Gold", "ゴールド", "Oro", "金币", "金幣"}, currency);
    w.Item(kCashItemID, 1, ITEM_TYPE::E_CASH, E::E_NONE, 0, 0, {"젬", "Gems", "ジェム", "Gemas", "宝石", "寶石"}, currency);
    w.Item(kEmblemCoinItemID, 1, ITEM_TYPE::E_EMBLEM_COIN, E::E_NONE, 0, 0,
           {"엠블럼 코인", "Emblem Coin", "エンブレムコイン", "Moneda de emblema", "队徽币", "隊徽幣"},
           {"엠블럼을 바꿀 때 쓰는 코인.", "Spent on changing the emblem.", "エンブレムの変更に使うコイン。",
            "Se usa para cambiar el emblema.", "更换队徽时使用。", "更換隊徽時使用。"});
    w.Item(kTeamNameChangeItemID, 1, ITEM_TYPE::E_TEAMNAME_CHANGE, E::E_NONE, 0, 0,
           {"팀 이름 변경권", "Team Name Change", "チーム名変更券", "Cambio de nombre", "队名更改券", "隊名更改券"},
           {"팀 이름을 한 번 바꿀 수 있다.", "Changes the team name once.", "チーム名を一度変更できる。",
            "Cambia el nombre del equipo una vez.", "可更改一次队名。", "可更改一次隊名。"});
    w.Item(kPlayCheckItemID, 1, ITEM_TYPE::E_CONSUMABLE_ITEM, E::E_NONE, 0, 0,
           {"출석 도장", "Attendance Stamp", "出席スタンプ", "Sello de asistencia", "签到印章", "簽到印章"},
           {"매일 출석하면 쌓인다.", "Collected by playing every day.", "毎日の出席でたまる。", "Se acumula jugando cada día.",
            "每天签到可累积。", "每天簽到可累積。"},
           6, 1);
    // Picked by grade - 1, so the order has to follow the card kinds: grade 1 is F with effect
    // condition 0, grade 7 is S with condition 6.
    const char* const kinds[] = {"F", "E", "D", "C", "B", "A", "S"};
    for (int grade = 1; grade <= 7; ++grade) {
        // A player card of each card kind (the effect condition is the kind).
        const std::string k = kinds[grade - 1];
        // The letter is held as a std::string so that + joins it to the literals; two plain
        // character pointers could not be added.
        w.Item(kPlayerCardItemBase + static_cast<std::uint32_t>(grade), grade, ITEM_TYPE::E_PLAYERCARD, E::E_NONE, 0, 0,
               {k + "등급 선수 카드", k + " Grade Player Card", k + "ランク選手カード", "Carta de jugador " + k,
                k + "级球员卡", k + "級球員卡"},
               {"선수 한 명을 얻는다.", "Gives one player.", "選手を一人獲得する。", "Da un jugador.", "获得一名球员。",
                "獲得一名球員。"},
               0, static_cast<std::uint32_t>(grade - 1));
    }
    w.Item(kOperationCardItemBase + 1, 1, ITEM_TYPE::E_OPERATIONCARD, E::E_NONE, 0, 0,
           {"작전 카드", "Tactics Card", "作戦カード", "Carta de táctica", "战术卡", "戰術卡"},
           {"선수의 스킬을 배운다.", "Teaches a player a skill.", "選手がスキルを覚える。", "Enseña una habilidad.",
            "让球员学习技能。", "讓球員學習技能。"});
    w.Item(kGachaItemBase + 1, 3, ITEM_TYPE::E_GACHA_EQUIPITEM, E::E_NONE, 0, 0,
           {"장비 뽑기권", "Gear Draw Ticket", "装備ガチャ券", "Boleto de equipo", "装备抽奖券", "裝備抽獎券"},
           {"무작위 장비 하나를 얻는다.", "Gives one random piece of gear.", "ランダムな装備を一つ獲得する。",
            "Da un equipo al azar.", "随机获得一件装备。", "隨機獲得一件裝備。"});
    for (int n = 1; n <= 3; ++n) {
        // n is at once the item number, the grade and the effect condition. Effect type 8 is also
        // what the lobby boxes below use, where the condition is the box's package type.
        w.Item(kPackageItemBase + static_cast<std::uint32_t>(n), n, ITEM_TYPE::E_CONSUMABLE_ITEM, E::E_NONE, 0, 0,
               Numbered({"선수 팩", "Player Pack", "選手パック", "Paquete de jugadores", "球员礼包", "球員禮包"}, n),
               {"열면 선수 카드가 나온다.", "Opens into player cards.", "開けると選手カードが出る。",
                "Al abrirlo salen cartas de jugador.", "打开可获得球员卡。", "打開可獲得球員卡。"},
               8, static_cast<std::uint32_t>(n));  // packages
    }
    // The lobby's fixed boxes: packages whose effect condition is the box's package type.
    const Texts6 boxNames[lobby::kBoxPackages] = {
        {"무료 상자", "Free Box", "無料ボックス", "Caja gratis", "免费宝箱", "免費寶箱"},
        {"광고 상자", "Advert Box", "広告ボックス", "Caja de anuncios", "广告宝箱", "廣告寶箱"},
        {"승리 상자", "Win Box", "勝利ボックス", "Caja de victorias", "胜利宝箱", "勝利寶箱"},
    };
    // Names, item ids and package types are matched by position, so the three arrays must list the
    // boxes in the same order. The item ids come from the lobby header; one equal to an id already
    // used above would be dropped by Item together with its texts.
    for (int b = 0; b < lobby::kBoxPackages; ++b) {
        w.Item(lobby::kBoxPackageItems[static_cast<std::size_t>(b)], 1, ITEM_TYPE::E_CONSUMABLE_ITEM, E::E_NONE, 0, 0,
               boxNames[b],
               {"열면 골드와 선수 카드가 나온다.", "Opens into gold and player cards.", "開けるとゴールドと選手カードが出る。",
                "Al abrirla salen oro y cartas de jugador.", "打开可获得金币和球员卡。", "打開可獲得金幣和球員卡。"},
               8, lobby::kBoxPackageTypes[static_cast<std::size_t>(b)]);
    }
}

}  // namespace

// One writer serves all four steps, so a part or group named in several of them is written once.
// Ids come from formulas rather than from the order of the calls, so reordering the steps moves
// rows but changes no link.
BALLPARK_SAMPLE_TABLES(ItemTables) {
    Writer w(out);
    OtherItems(w);
    PlayerEquipment(w);
    UniformSets(w);
    LookItems(w);

    // Automatic equipment: everything a generated player may wear (team number 0), and two arm and
    // foot guards for each world team.
    SampleTable& autoEquip = out.Table("TBL/SIAutoEquipTBL");
    // Row number over both loops below: 26 rows for the shared equipment, then four for each of
    // the 20 teams, 106 in all.
    int row = 0;
    // Uses the same counts as the equipment made above, so each row names an item that exists. The
    // guards are left out because they are handed out by team.
    const std::pair<E, int> worn[] = {{E::E_GLOVE, kGloveCount}, {E::E_BAT, kBatCount},
                                      {E::E_ATK_GLOVE, kAttackGloveCount}, {E::E_ACCESSORY, kAccessoryCount},
                                      {E::E_ARMBAND, kArmbandCount}};
    for (const auto& [type, count] : worn)
        for (int n = 1; n <= count; ++n) autoEquip.Row(++row, type, 0, PlayerEquipItemID(type, n));
    for (int team = 1; team <= kWorldTeamCount; ++team) {
        for (E type : {E::E_GUARD_ARM, E::E_GUARD_FOOT}) {
            // Adding 1 after the remainder keeps n between 1 and kGuardCount. Team 1 gets guards 2
            // and 3, team 2 gets 3 and 1, team 3 gets 1 and 2. The two differ as long as there are
            // at least two guards of a kind.
            autoEquip.Row(++row, type, team, PlayerEquipItemID(type, 1 + team % kGuardCount));
            autoEquip.Row(++row, type, team, PlayerEquipItemID(type, 1 + (team + 1) % kGuardCount));
        }
    }

    // Item growth: 30 levels of experience, total experience and enchant cost for grades 1 to 8.
    SampleTable& levels = out.Table("TBL/SIItemLevelExpTBL");
    // Running sum per grade, indexed by grade - 1. It lives outside the level loop so that it
    // carries over from one level to the next, and the braces start it at zero.
    std::array<std::uint32_t, 8> total{};
    for (int level = 0; level < 30; ++level) {
        // One row is the level followed by experience, total and cost for each of the eight
        // grades, 25 fields altogether.
        std::vector<std::string> fields = {std::to_string(level + 1)};
        for (int grade = 1; grade <= 8; ++grade) {
            // The division comes last and leaves no remainder because 100 is even; an odd base
            // could lose a half. Level 1 needs 100 at grade 1 and 150 at grade 2, level 30 at
            // grade 8 needs 13500.
            const std::uint32_t exp = static_cast<std::uint32_t>(100 * (level + 1) * (grade + 1) / 2);
            // Added before the total is written, so the total includes the row's own level: grade
            // 1 at level 2 has 200 experience and a total of 300.
            total[grade - 1] += exp;
            fields.push_back(std::to_string(exp));
            fields.push_back(std::to_string(total[grade - 1]));
            fields.push_back(std::to_string(200u * static_cast<std::uint32_t>(grade * (level + 1))));
        }
        levels.RowOf(fields);
    }
    SampleTable& grades = out.Table("TBL/SIItemGradeTBL");
    // One entry per grade, read with grade - 1; more grades in the loop below need more entries
    // here.
    const int rates[] = {50, 60, 70, 80, 90, 100, 100, 100};
    std::uint32_t upgrade = 1000;
    // The cost triples after each row is written, so grade 1 has 1000, grade 2 has 3000 and grade
    // 8 has 2187000.
    for (int grade = 1; grade <= 8; ++grade, upgrade *= 3) grades.Row(grade, rates[grade - 1], upgrade);

    // Training bonuses of the eleven option types: thresholds from the highest down.
    SampleTable& mix = out.Table("TBL/SIItemEffectMixTBL");
    // Position plus 1 is the option type, the same numbering the equipment effects above use for
    // their two options.
    const char* optionNames[] = {"STAMINA", "BALLCONTROL", "BALLSPEED", "MENTAL", "RECOVERY", "LCONTACT",
                                 "RCONTACT", "POWER", "SPEED", "DEFENCE", "THROW"};
    for (int type = 1; type <= 11; ++type) {
        // The step scales the five bonuses: most types get 10, 8, 6, 4 and 2 at the thresholds
        // 100, 80, 60, 40 and 20, while ball speed gets 5, 4, 3, 2 and 1.
        const int step = type == 3 ? 1 : 2;  // ball speed rises by single km/h
        mix.Row(type, optionNames[type - 1], 100, 5 * step, 80, 4 * step, 60, 3 * step, 40, 2 * step, 20, step);
    }
}

}  // namespace ballpark::sampledata
