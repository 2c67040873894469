// The sample names, regions, word filters and countries.
//
// Id conventions:
//   SIPlayerName_<language>  row id = country type x 10000 + name type x 1000 + n (n from 1); every
//                            language file holds all six country types, in its own script:
//                            1 Korean, 2 English, 3 Japanese, 4 Spanish, 5 Chinese, 6 Taiwanese
//                            (1, 5 and 6 join family name and given name). Back names are upper-case
//                            Latin, the same in every file.
//   SIRandomTeamNameTBL      column 0 = row number from 1; ten names per language 0 to 5
//   SIRegionNameTBL          region uid from 1 in file order; region 0 of a country is the country
//                            itself; display name NMStringTBL id = kRegionNameStrBase + uid
//   SIProhibitWordTBL        word id from 1
//   countries                ISO 3166 numeric codes (410 Korea, 392 Japan, 158 Taiwan, 840 USA, ...)
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "tools/data/SampleStrings.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

// Added to a region's uid to give its string id, so uid 1 shows string 1300001. The range starts
// above the string ranges of SampleLobbyIds.h, which begin between 1200001 and 1251001; a new
// family must keep clear of it, as both fill the same lobby string table.
inline constexpr std::uint32_t kRegionNameStrBase = 1300000;

constexpr int kCountryTypeCount = 6;
// The name type is the thousands digit of a row id and is also stored in its own column. Changing
// either value renumbers the name rows of that type in all four files.
constexpr int kFirstName = 1;
constexpr int kSecondName = 2;

// One name in the scripts of the four name files, and its back name.
struct Name {
    const char* kr;
    const char* jp;
    const char* en;
    // Simplified characters for country types 1 to 5, traditional ones for type 6: the family name
    // Chen is 陈 in the Chinese list and 陳 in the Taiwanese one.
    const char* cn;
    const char* back;
};

struct CountryNames {
    // Family names in all six country types, also where the Latin order puts them last (Smith,
    // Sato, Rodriguez). "First" is therefore the name type of the row, not a given name.
    std::vector<Name> first;
    // Given names. The lists need not match the family names in length: the English type has 16
    // family names and 3 given ones.
    std::vector<Name> second;
};

// Family names first for the joined types (1, 5, 6); the Latin ones end with a space so that the
// joined name reads "Kim Minjun".
const std::array<CountryNames, kCountryTypeCount>& Names() {
    // Position decides everything here: the entry at index 0 is country type 1, and a name's place
    // in its list becomes the last digits of its row id. Append new names at the end of a list,
    // because an insertion shifts the ids of the names after it. The data is built on the first
    // call and lives until the program ends, so the returned reference stays valid.
    static const std::array<CountryNames, kCountryTypeCount> names = {{
        // 1 Korean
        {{{"김", "キム", "Kim ", "金", "KIM"}, {"이", "イ", "Lee ", "李", "LEE"}, {"박", "パク", "Park ", "朴", "PARK"},
          {"최", "チェ", "Choi ", "崔", "CHOI"}, {"정", "チョン", "Jung ", "郑", "JUNG"}, {"강", "カン", "Kang ", "姜", "KANG"},
          {"조", "チョ", "Cho ", "赵", "CHO"}, {"윤", "ユン", "Yoon ", "尹", "YOON"}, {"장", "チャン", "Jang ", "张", "JANG"},
          {"임", "イム", "Lim ", "林", "LIM"}},
         {{"민준", "ミンジュン", "Minjun", "民俊", ""}, {"서준", "ソジュン", "Seojun", "瑞俊", ""},
          {"도윤", "ドユン", "Doyun", "道允", ""}, {"예준", "イェジュン", "Yejun", "艺俊", ""},
          {"시우", "シウ", "Siwoo", "始祐", ""}, {"하준", "ハジュン", "Hajun", "夏俊", ""},
          {"주원", "ジュウォン", "Juwon", "周元", ""}, {"지호", "ジホ", "Jiho", "智浩", ""},
          {"지훈", "ジフン", "Jihun", "志勋", ""}, {"준서", "ジュンソ", "Junseo", "俊书", ""}}},
        // 2 English
        {{{"스미스", "スミス", "Smith", "史密斯", "SMITH"}, {"존슨", "ジョンソン", "Johnson", "约翰逊", "JOHNSON"},
          {"윌리엄스", "ウィリアムズ", "Williams", "威廉姆斯", "WILLIAMS"}, {"브라운", "ブラウン", "Brown", "布朗", "BROWN"},
          {"존스", "ジョーンズ", "Jones", "琼斯", "JONES"}, {"밀러", "ミラー", "Miller", "米勒", "MILLER"},
          {"데이비스", "デイビス", "Davis", "戴维斯", "DAVIS"}, {"윌슨", "ウィルソン", "Wilson", "威尔逊", "WILSON"},
          {"앤더슨", "アンダーソン", "Anderson", "安德森", "ANDERSON"}, {"테일러", "テイラー", "Taylor", "泰勒", "TAYLOR"},
          {"토머스", "トーマス", "Thomas", "托马斯", "THOMAS"}, {"무어", "ムーア", "Moore", "摩尔", "MOORE"},
          {"마틴", "マーティン", "Martin", "马丁", "MARTIN"}, {"잭슨", "ジャクソン", "Jackson", "杰克逊", "JACKSON"},
          {"화이트", "ホワイト", "White", "怀特", "WHITE"}, {"해리스", "ハリス", "Harris", "哈里斯", "HARRIS"}},
         {{"존", "ジョン", "John", "约翰", ""}, {"마이크", "マイク", "Mike", "迈克", ""}, {"톰", "トム", "Tom", "汤姆", ""}}},
        // 3 Japanese
        {{{"사토", "佐藤", "Sato", "佐藤", "SATO"}, {"스즈키", "鈴木", "Suzuki", "铃木", "SUZUKI"},
          {"다카하시", "高橋", "Takahashi", "高桥", "TAKAHASHI"}, {"다나카", "田中", "Tanaka", "田中", "TANAKA"},
          {"와타나베", "渡辺", "Watanabe", "渡边", "WATANABE"}, {"이토", "伊藤", "Ito", "伊藤", "ITO"},
          {"야마모토", "山本", "Yamamoto", "山本", "YAMAMOTO"}, {"나카무라", "中村", "Nakamura", "中村", "NAKAMURA"},
          {"고바야시", "小林", "Kobayashi", "小林", "KOBAYASHI"}, {"가토", "加藤", "Kato", "加藤", "KATO"},
          {"요시다", "吉田", "Yoshida", "吉田", "YOSHIDA"}, {"야마다", "山田", "Yamada", "山田", "YAMADA"},
          {"사사키", "佐々木", "Sasaki", "佐佐木", "SASAKI"}, {"마쓰모토", "松本", "Matsumoto", "松本", "MATSUMOTO"},
          {"이노우에", "井上", "Inoue", "井上", "INOUE"}, {"기무라", "木村", "Kimura", "木村", "KIMURA"}},
         {{"쇼헤이", "翔平", "Shohei", "翔平", ""}, {"유", "悠", "Yu", "悠", ""}}},
        // 4 Spanish
        {{{"로드리게스", "ロドリゲス", "Rodriguez", "罗德里格斯", "RODRIGUEZ"},
          {"마르티네스", "マルティネス", "Martinez", "马丁内斯", "MARTINEZ"}, {"가르시아", "ガルシア", "Garcia", "加西亚", "GARCIA"},
          {"에르난데스", "エルナンデス", "Hernandez", "埃尔南德斯", "HERNANDEZ"}, {"로페스", "ロペス", "Lopez", "洛佩斯", "LOPEZ"},
          {"곤살레스", "ゴンサレス", "Gonzalez", "冈萨雷斯", "GONZALEZ"}, {"페레스", "ペレス", "Perez", "佩雷斯", "PEREZ"},
          {"산체스", "サンチェス", "Sanchez", "桑切斯", "SANCHEZ"}, {"라미레스", "ラミレス", "Ramirez", "拉米雷斯", "RAMIREZ"},
          {"토레스", "トーレス", "Torres", "托雷斯", "TORRES"}, {"플로레스", "フローレス", "Flores", "弗洛雷斯", "FLORES"},
          {"리베라", "リベラ", "Rivera", "里维拉", "RIVERA"}, {"고메스", "ゴメス", "Gomez", "戈麦斯", "GOMEZ"},
          {"디아스", "ディアス", "Diaz", "迪亚斯", "DIAZ"}, {"크루스", "クルス", "Cruz", "克鲁斯", "CRUZ"},
          {"오르티스", "オルティス", "Ortiz", "奥尔蒂斯", "ORTIZ"}},
         {{"호세", "ホセ", "Jose", "何塞", ""}, {"루이스", "ルイス", "Luis", "路易斯", ""}}},
        // 5 Chinese
        {{{"왕", "ワン", "Wang ", "王", "WANG"}, {"리", "リー", "Li ", "李", "LI"}, {"장", "チャン", "Zhang ", "张", "ZHANG"},
          {"류", "リウ", "Liu ", "刘", "LIU"}, {"천", "チェン", "Chen ", "陈", "CHEN"}, {"양", "ヤン", "Yang ", "杨", "YANG"},
          {"황", "ホアン", "Huang ", "黄", "HUANG"}, {"자오", "チャオ", "Zhao ", "赵", "ZHAO"}, {"우", "ウー", "Wu ", "吴", "WU"},
          {"저우", "チョウ", "Zhou ", "周", "ZHOU"}},
         {{"웨이", "ウェイ", "Wei", "伟", ""}, {"창", "チアン", "Qiang", "强", ""}, {"레이", "レイ", "Lei", "磊", ""},
          {"쥔", "ジュン", "Jun", "军", ""}, {"양", "ヤン", "Yang", "洋", ""}, {"융", "ヨン", "Yong", "勇", ""},
          {"제", "ジエ", "Jie", "杰", ""}, {"타오", "タオ", "Tao", "涛", ""}, {"밍", "ミン", "Ming", "明", ""},
          {"차오", "チャオ", "Chao", "超", ""}}},
        // 6 Taiwanese
        {{{"천", "チェン", "Chen ", "陳", "CHEN"}, {"린", "リン", "Lin ", "林", "LIN"}, {"황", "ホァン", "Huang ", "黃", "HUANG"},
          {"장", "チャン", "Chang ", "張", "CHANG"}, {"리", "リー", "Lee ", "李", "LEE"}, {"왕", "ワン", "Wang ", "王", "WANG"},
          {"우", "ウー", "Wu ", "吳", "WU"}, {"류", "リウ", "Liu ", "劉", "LIU"}, {"차이", "ツァイ", "Tsai ", "蔡", "TSAI"},
          {"양", "ヤン", "Yang ", "楊", "YANG"}},
         {{"관위", "グァンユ", "Kuan", "冠宇", ""}, {"청언", "チェンエン", "Cheng", "承恩", ""},
          {"유팅", "ユーティン", "Yuting", "宥廷", ""}, {"보한", "ボーハン", "Pohan", "柏翰", ""},
          {"핀루이", "ピンルイ", "Pin", "品睿", ""}, {"위샹", "ユーシャン", "Yu", "宇翔", ""},
          {"자하오", "ジャハオ", "Chiahao", "家豪", ""}, {"즈밍", "ジーミン", "Chih", "志明", ""},
          {"쥔제", "ジュンジエ", "Chun", "俊傑", ""}, {"젠훙", "ジェンホン", "Chien", "建宏", ""}}},
    }};
    return names;
}

// Writes one language's name file. The member pointer selects which script column of a name to
// read, so a single loop serves all four files and they differ only in the displayed text. Ids,
// types and back names come out equal in each file.
void NameFile(SampleTable& t, const char* Name::*script) {
    for (int type = 1; type <= kCountryTypeCount; ++type) {
        const CountryNames& names = Names()[static_cast<std::size_t>(type - 1)];
        // The id joins the three numbers by decimal place: Tanaka is country type 3, name type 1
        // and index 3, so 30000 + 1000 + 3 + 1 = 31004. A list has to stay within 1000 names, as
        // the 1001st family name would take the id of the first given name. Ids tell equal names
        // apart: 李 is row 11002 for Korean, 51002 for Chinese and 61005 for Taiwanese.
        for (std::size_t n = 0; n < names.first.size(); ++n)
            t.Row(type * 10000 + kFirstName * 1000 + static_cast<int>(n) + 1, type, kFirstName,
                  names.first[n].*script, names.first[n].back);
        // Given names follow the same scheme with name type 2, so the first Japanese one, Shohei,
        // is 30000 + 2000 + 1 = 32001.
        for (std::size_t n = 0; n < names.second.size(); ++n)
            t.Row(type * 10000 + kSecondName * 1000 + static_cast<int>(n) + 1, type, kSecondName,
                  names.second[n].*script, names.second[n].back);
    }
}

}  // namespace

// Fills the name, team, region, word filter and country tables in turn. The sections share no
// counters, but they do share codes: the region, generated-team and nationality tables use the
// same country numbers, and a country added to one of them is not added to the others.
BALLPARK_SAMPLE_TABLES(NameTables) {
    // The four calls walk the same lists in the same order, so an id means the same person's name
    // in every file: 31004 is 다나카 in the Korean file, 田中 in the Japanese one and Tanaka in the
    // English one.
    NameFile(out.Table("TBL/SIPlayerName_KR"), &Name::kr);
    NameFile(out.Table("TBL/SIPlayerName_JP"), &Name::jp);
    NameFile(out.Table("TBL/SIPlayerName_EN"), &Name::en);
    NameFile(out.Table("TBL/SIPlayerName_CN"), &Name::cn);

    // Team names by language (0 KR, 1 EN, 2 JP, 3 ESP, 4 CN1, 5 CN2).
    const std::vector<std::vector<const char*>> teamNames = {
        {"서울타이거즈", "부산갈매기", "인천파도", "대구라이온", "광주호랑이", "대전독수리", "수원마법사", "창원공룡", "울산고래",
         "제주바람"},
        {"Harbor Hawks", "River Kings", "Iron Bats", "Night Owls", "Red Foxes", "Blue Whales", "Gold Rush",
         "Thunder", "Prairie Dogs", "Lake Pilots"},
        {"東京ファルコンズ", "大阪ブレーブス", "名古屋ドラゴン", "福岡ホークス", "札幌ベアーズ", "広島カープス", "横浜マリン",
         "仙台イーグル", "神戸ウェーブ", "京都サムライ"},
        {"Tigres del Sur", "Leones Rojos", "Aguilas", "Toros", "Piratas", "Halcones", "Delfines", "Caimanes",
         "Venados", "Naranjeros"},
        {"北京猛虎", "上海巨龙", "广州雄狮", "深圳海豚", "天津猎鹰", "重庆熊猫", "成都金牛", "武汉飞鱼", "南京骑士", "杭州闪电"},
        {"台北勇士", "高雄海盜", "台中金剛", "台南獅王", "新竹風城", "桃園雷鳥", "嘉義飛鷹", "花蓮山豬", "宜蘭火焰", "基隆海神"},
    };
    SampleTable& teams = out.Table("TBL/SIRandomTeamNameTBL");
    // Runs on across the languages and does not restart, which keeps column 0 unique. With ten
    // names per language, the first Japanese name (language 2) is row 21 and the first Spanish one
    // (language 3) is row 31. Lengthening an early list moves the rows of the later languages.
    int teamRow = 0;
    for (std::size_t language = 0; language < teamNames.size(); ++language)
        for (const char* name : teamNames[language]) teams.Row(++teamRow, static_cast<int>(language), name);

    // Regions: continent, country, then the country itself (region 0) and its regions, each with
    // its display name in the lobby string table.
    struct Country {
        // A grouping of the sample's own: 1 holds the Asian countries, 2 the United States and
        // Canada, 3 the Latin American ones, Mexico included.
        int continent;
        int code;
        // Index 0 has to be the country itself, since the index is written as the region number.
        // The six texts of an entry run Korean, English, Japanese, Spanish, simplified Chinese,
        // traditional Chinese.
        std::vector<Texts6> names;  // the country first
    };
    // The order of this list sets the uids and with them the string ids. Korea with its eight
    // cities takes 1 to 9, so Japan is 10 and Tokyo 11. A city added to Korea would move each
    // entry from Japan on by one, while one added at the very end moves nothing.
    const std::vector<Country> regionList = {
        {1, 410, {{"대한민국", "Korea", "韓国", "Corea del Sur", "韩国", "韓國"}, {"서울", "Seoul", "ソウル", "Seúl", "首尔", "首爾"},
                  {"부산", "Busan", "釜山", "Busan", "釜山", "釜山"}, {"인천", "Incheon", "仁川", "Incheon", "仁川", "仁川"},
                  {"대구", "Daegu", "大邱", "Daegu", "大邱", "大邱"}, {"광주", "Gwangju", "光州", "Gwangju", "光州", "光州"},
                  {"대전", "Daejeon", "大田", "Daejeon", "大田", "大田"}, {"수원", "Suwon", "水原", "Suwon", "水原", "水原"},
                  {"창원", "Changwon", "昌原", "Changwon", "昌原", "昌原"}}},
        {1, 392, {{"일본", "Japan", "日本", "Japón", "日本", "日本"}, {"도쿄", "Tokyo", "東京", "Tokio", "东京", "東京"},
                  {"오사카", "Osaka", "大阪", "Osaka", "大阪", "大阪"}, {"나고야", "Nagoya", "名古屋", "Nagoya", "名古屋", "名古屋"},
                  {"후쿠오카", "Fukuoka", "福岡", "Fukuoka", "福冈", "福岡"}, {"삿포로", "Sapporo", "札幌", "Sapporo", "札幌", "札幌"},
                  {"히로시마", "Hiroshima", "広島", "Hiroshima", "广岛", "廣島"},
                  {"요코하마", "Yokohama", "横浜", "Yokohama", "横滨", "橫濱"}, {"센다이", "Sendai", "仙台", "Sendai", "仙台", "仙台"}}},
        {1, 158, {{"대만", "Chinese Taipei", "チャイニーズタイペイ", "Taipéi Chino", "中华台北", "中華臺北"},
                  {"타이베이", "Taipei", "台北", "Taipéi", "台北", "臺北"}, {"가오슝", "Kaohsiung", "高雄", "Kaohsiung", "高雄", "高雄"},
                  {"타이중", "Taichung", "台中", "Taichung", "台中", "臺中"}, {"타이난", "Tainan", "台南", "Tainan", "台南", "臺南"}}},
        {1, 156, {{"중국", "China", "中国", "China", "中国", "中國"}, {"베이징", "Beijing", "北京", "Pekín", "北京", "北京"},
                  {"상하이", "Shanghai", "上海", "Shanghái", "上海", "上海"}, {"광저우", "Guangzhou", "広州", "Cantón", "广州", "廣州"},
                  {"톈진", "Tianjin", "天津", "Tianjin", "天津", "天津"}}},
        {2, 840, {{"미국", "United States", "アメリカ", "Estados Unidos", "美国", "美國"},
                  {"뉴욕", "New York", "ニューヨーク", "Nueva York", "纽约", "紐約"},
                  {"로스앤젤레스", "Los Angeles", "ロサンゼルス", "Los Ángeles", "洛杉矶", "洛杉磯"},
                  {"시카고", "Chicago", "シカゴ", "Chicago", "芝加哥", "芝加哥"}, {"보스턴", "Boston", "ボストン", "Boston", "波士顿", "波士頓"},
                  {"휴스턴", "Houston", "ヒューストン", "Houston", "休斯敦", "休士頓"},
                  {"애틀랜타", "Atlanta", "アトランタ", "Atlanta", "亚特兰大", "亞特蘭大"},
                  {"시애틀", "Seattle", "シアトル", "Seattle", "西雅图", "西雅圖"}, {"마이애미", "Miami", "マイアミ", "Miami", "迈阿密", "邁阿密"}}},
        {2, 124, {{"캐나다", "Canada", "カナダ", "Canadá", "加拿大", "加拿大"}, {"토론토", "Toronto", "トロント", "Toronto", "多伦多", "多倫多"},
                  {"몬트리올", "Montreal", "モントリオール", "Montreal", "蒙特利尔", "蒙特婁"},
                  {"밴쿠버", "Vancouver", "バンクーバー", "Vancouver", "温哥华", "溫哥華"}}},
        {3, 484, {{"멕시코", "Mexico", "メキシコ", "México", "墨西哥", "墨西哥"},
                  {"멕시코시티", "Mexico City", "メキシコシティ", "Ciudad de México", "墨西哥城", "墨西哥城"},
                  {"몬테레이", "Monterrey", "モンテレイ", "Monterrey", "蒙特雷", "蒙特雷"},
                  {"과달라하라", "Guadalajara", "グアダラハラ", "Guadalajara", "瓜达拉哈拉", "瓜達拉哈拉"}}},
        {3, 214, {{"도미니카 공화국", "Dominican Republic", "ドミニカ共和国", "República Dominicana", "多米尼加", "多明尼加"},
                  {"산토도밍고", "Santo Domingo", "サントドミンゴ", "Santo Domingo", "圣多明各", "聖多明哥"},
                  {"산티아고", "Santiago", "サンティアゴ", "Santiago", "圣地亚哥", "聖地牙哥"},
                  {"산페드로데마코리스", "San Pedro de Macoris", "サンペドロ・デ・マコリス", "San Pedro de Macorís",
                   "圣佩德罗-德马科里斯", "聖佩德羅-德馬科里斯"}}},
        {3, 862, {{"베네수엘라", "Venezuela", "ベネズエラ", "Venezuela", "委内瑞拉", "委內瑞拉"},
                  {"카라카스", "Caracas", "カラカス", "Caracas", "加拉加斯", "卡拉卡斯"},
                  {"마라카이보", "Maracaibo", "マラカイボ", "Maracaibo", "马拉开波", "馬拉開波"},
                  {"발렌시아", "Valencia", "バレンシア", "Valencia", "巴伦西亚", "瓦倫西亞"}}},
        {3, 630, {{"푸에르토리코", "Puerto Rico", "プエルトリコ", "Puerto Rico", "波多黎各", "波多黎各"},
                  {"산후안", "San Juan", "サンフアン", "San Juan", "圣胡安", "聖胡安"}, {"폰세", "Ponce", "ポンセ", "Ponce", "庞塞", "龐塞"}}},
        {3, 192, {{"쿠바", "Cuba", "キューバ", "Cuba", "古巴", "古巴"}, {"아바나", "Havana", "ハバナ", "La Habana", "哈瓦那", "哈瓦那"},
                  {"산티아고데쿠바", "Santiago de Cuba", "サンティアゴ・デ・クーバ", "Santiago de Cuba", "圣地亚哥-德古巴",
                   "聖地牙哥-德古巴"}}},
    };
    // This reference is kept while LobbyString adds texts through the same table set, so the loop
    // relies on it staying valid during those calls.
    SampleTable& regions = out.Table("TBL/SIRegionNameTBL");
    // Counts over all countries, unlike the region number, which restarts at 0 for each country.
    // The uid is the unique key; a region number needs its country code beside it.
    int uid = 0;
    for (const Country& c : regionList) {
        for (std::size_t region = 0; region < c.names.size(); ++region) {
            // The increment happens here, before the row is written, so the row and its string id
            // use the same new uid. Tokyo becomes uid 11, continent 1, country 392, region 1,
            // string 1300011.
            const std::uint32_t nameID = kRegionNameStrBase + static_cast<std::uint32_t>(++uid);
            regions.Row(uid, c.continent, c.code, static_cast<int>(region), nameID);
            // Written in the same step as the row, so no region can end up without its display
            // name.
            LobbyString(out, nameID, c.names[region]);
        }
    }

    SampleTable& prohibit = out.Table("TBL/SIProhibitWordTBL");
    // Ids follow the list order: 운영자 is 1 and GM is 3. The three spellings of "admin" are separate
    // rows, 4 to 6.
    int word = 0;
    for (const char* w : {"운영자", "관리자", "GM", "admin", "Admin", "ADMIN", "運営", "管理者", "管理员", "바보", "idiot",
                          "stupid", "ばか", "笨蛋"})
        prohibit.Row(++word, w);

    // Chat words have a list of their own, and its rows hold only the word, with no id. Some
    // words, such as "idiot" and 바보, stand in both lists, while the staff titles are only in the
    // one above. A word meant for both has to be added twice.
    SampleTable& chat = out.Table("TBL/StringChatModTBL");
    for (const char* w : {"바보", "멍청이", "꺼져", "idiot", "stupid", "dumb", "loser", "ばか", "あほ", "笨蛋", "滚开"}) chat.Row(w);

    // Countries of generated teams: code, name, short name, joins the random picks, language of names.
    SampleTable& countries = out.Table("TBL/SICountryTBL");
    // The last column uses the language numbers of the team names above, 0 to 5, which run one
    // below the country types of the name rows: Korea has language 0 and country type 1. Countries
    // share languages, so Canada takes English (1) and Venezuela Spanish (3).
    countries.Row(410, "Korea", "KOR", 1, 0);
    countries.Row(840, "United States", "USA", 1, 1);
    countries.Row(392, "Japan", "JPN", 1, 2);
    countries.Row(484, "Mexico", "MEX", 1, 3);
    countries.Row(214, "Dominican Republic", "DOM", 1, 3);
    countries.Row(862, "Venezuela", "VEN", 1, 3);
    // The short names are not the ISO letters of the nationality table: this row has TPE where
    // that one has TWN, and Puerto Rico has PUR against PRI. Match the two tables by the numeric
    // code.
    countries.Row(158, "Chinese Taipei", "TPE", 1, 5);
    countries.Row(156, "China", "CHN", 1, 4);
    countries.Row(124, "Canada", "CAN", 1, 1);
    countries.Row(630, "Puerto Rico", "PUR", 0, 3);
    // The fourth column is 2 here, 0 for Puerto Rico and 1 in the other nine rows, so it has to
    // stay a number and cannot be narrowed to a yes or no.
    countries.Row(192, "Cuba", "CUB", 2, 3);

    // Nationalities of users: code, ISO 3166 alpha-3, full name, flag image.
    SampleTable& nations = out.Table("TBL/NMCountryTBL");
    struct Nation {
        // Stored as a plain number, so codes below 100 lose the leading zero of their ISO form:
        // Brazil is 76 and Australia 36. Written as 076, the literal would be octal and mean 62.
        int code;
        const char* iso3;
        const char* name;
    };
    // The first eleven entries cover the countries of the generated-team table; the other
    // fourteen, from Panama on, are nationalities only and have no regions in the list above.
    for (const Nation& n : {Nation{410, "KOR", "Korea, Republic of"}, Nation{392, "JPN", "Japan"},
                            Nation{158, "TWN", "Taiwan"}, Nation{156, "CHN", "China"},
                            Nation{840, "USA", "United States of America"}, Nation{124, "CAN", "Canada"},
                            Nation{484, "MEX", "Mexico"}, Nation{214, "DOM", "Dominican Republic"},
                            Nation{862, "VEN", "Venezuela"}, Nation{630, "PRI", "Puerto Rico"}, Nation{192, "CUB", "Cuba"},
                            Nation{591, "PAN", "Panama"}, Nation{170, "COL", "Colombia"}, Nation{76, "BRA", "Brazil"},
                            Nation{36, "AUS", "Australia"}, Nation{528, "NLD", "Netherlands"}, Nation{380, "ITA", "Italy"},
                            Nation{276, "DEU", "Germany"}, Nation{250, "FRA", "France"},
                            Nation{826, "GBR", "United Kingdom"}, Nation{724, "ESP", "Spain"},
                            Nation{608, "PHL", "Philippines"}, Nation{764, "THA", "Thailand"},
                            Nation{704, "VNM", "Viet Nam"}, Nation{360, "IDN", "Indonesia"}}) {
        // The flag name is derived from the ISO letters, so "KOR" gives "flag_kor", and a new
        // nation needs a flag image of that lower-case name.
        std::string flag = std::string("flag_") + n.iso3;
        // The cast to unsigned char comes first because tolower is undefined for negative values
        // other than EOF, which a plain char can hold. The underscore passes through unchanged.
        for (char& c : flag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        nations.Row(n.code, n.iso3, n.name, flag);
    }
}

}  // namespace ballpark::sampledata
