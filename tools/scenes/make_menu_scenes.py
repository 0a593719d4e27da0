#!/usr/bin/env python3
"""Writes the interface scenes assets/scenes/menu.json, tank_shop.json and tank_upgrade.json from
one layout, so every screen shares the same buttons and spacing. Run from the project folder:
python3 tools/scenes/make_menu_scenes.py (then edit the JSON by hand if you like)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_kit import *  # noqa: E402,F403

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes")

PRIVACY = "https://treadfire.example/privacy"


def parked_tank(name, n, position, rotation, track_x, gun_y):
    """A tank standing in the backdrop: its sprites only, no controls."""
    part = lambda child, sprite, pos, order: obj(child, [{"type": "SpriteRenderer", "m_sprite": f"Sprites/Tank/Player_{n}/{sprite}",
                                                          "m_order_in_layer": order}], position=pos)
    t = obj(name, [], [
        obj("shadow", [{"type": "SpriteRenderer", "m_sprite": "Sprites/Tank/shadow"}]),
        part("left", "track_left", (-track_x, 0), 1), part("right", "track_right", (track_x, 0), 1),
        part("body", "hull", (0, 0), 2),
        obj("turret", [{"type": "SpriteRenderer", "m_sprite": f"Sprites/Tank/Player_{n}/turret", "m_order_in_layer": 4}],
            [part("gun", "gun", (0, gun_y), 3)], position=(0, 0)),
    ], position=position)
    t["rotation"] = rotation
    return t


def backdrop():
    """The world behind the menus: the training ground of the first level, seen from above."""
    return [
        obj("Ground", [{"type": "SpriteRenderer", "m_sprite": "Sprites/Ground/grass_00", "m_draw_mode": "Tiled",
                        "m_size": [44, 26], "m_sorting_layer": "Ground"}], position=(0, 0, 10)),
        obj("Track", [{"type": "SpriteRenderer", "m_sprite": "Sprites/Ground/dirt_00", "m_draw_mode": "Tiled",
                       "m_size": [44, 2], "m_sorting_layer": "Ground", "m_order_in_layer": 1}], position=(0, -3.5, 9)),
        obj("River", [{"type": "SpriteRenderer", "m_sprite": "Sprites/Water/water", "m_draw_mode": "Tiled",
                       "m_size": [3, 18], "m_sorting_layer": "Ground", "m_order_in_layer": 2}], position=(11, 1, 9)),
        obj("Wall", [{"type": "SpriteRenderer", "m_sprite": "Sprites/Walls/sandbag", "m_draw_mode": "Tiled", "m_size": [4, 1]}],
            position=(-9, 3)),
        obj("Tree", [{"type": "SpriteRenderer", "m_sprite": "Sprites/Decor/tree_top", "m_sorting_layer": "Foreground"}],
            position=(-12, -5)),
        obj("Crate", [{"type": "SpriteRenderer", "m_sprite": "Sprites/Decor/crate"}], position=(6, 2.5)),
        parked_tank("Tank", 1, (-4, -3.5), 0, 0.3375, 0.475),
        parked_tank("Tank2", 2, (4.5, -3.2), 20, 0.35, 0.425),
        obj("Camera", [{"type": "Camera", "m_orthographic_size": 7.2}, {"type": "PostProcessing"}], position=(0, 0, -10)),
    ]


def dim_layer():
    return obj("Shade", [stretch(), {"type": "Image", "color": [0.07, 0.1, 0.14, 0.55], "raycast_target": False}])


# ----------------------------------------------------------------------------------------- menu

def main_menu():
    return screen("PanelMainMenu", {"type": "PanelMainMenu"}, [obj("Panel", [stretch()], [
        label("Title", "TREADFIRE", None, position=(0, 230), size=(900, 110), font_size=92, color=ACCENT),
        label("Subtitle", "Tanks. Two worlds. One purse.", "Танки. Два мира. Один кошелёк.", position=(0, 160),
              size=(800, 40), font_size=28),
        button("ButtonSelectLevel", "Play", "Играть", position=(0, 30), size=(380, 110), sprite=GREEN,
               pressed=GREEN_PRESSED, default=True, font_size=44),
        button("ButtonSettings", "Settings", "Настройки", position=(-170, -110), size=(300, 88), icon="Sprites/UI/Menu/gear"),
        button("ButtonDravo", "More games", "Ещё игры", position=(170, -110), size=(300, 88), icon="Sprites/UI/Menu/store"),
        button("ButtonChest", None, None, position=(-100, 160), size=(150, 150), sprite="Sprites/UI/Menu/chest",
               pressed="Sprites/UI/Menu/chest", disabled="Sprites/UI/Menu/chest", anchor=(1, 0),
               extra=[{"type": "ChestManager", "msToWait": 14400000}],
               children=[label("TextTime", "0:00:00", None, position=(0, -95), size=(200, 40), font_size=28,
                               color="#ffff00")]),
        obj("ChestBonus", [rt((240, 60), (1, 0)), {"type": "ChestBonusText"}],
            [obj("TextRoll", [rt((240, 60)), {"type": "Text", "text": "", "font": BOLD, "font_size": 40,
                                              "alignment": "MIDDLE_CENTER", "color": ACCENT, "effect": "OUTLINE"}])],
            position=(-100, 290)),
        button("ButtonTwitter", None, None, position=(70, 70), size=(96, 96), icon="Sprites/UI/Menu/chat", anchor=(0, 0),
               extra=[{"type": "SocialButton", "m_type": "TWITTER"}]),
        button("ButtonVK", None, None, position=(180, 70), size=(96, 96), icon="Sprites/UI/Menu/globe", anchor=(0, 0),
               extra=[{"type": "SocialButton", "m_type": "VK"}]),
        button("ButtonOurGame", None, None, position=(290, 70), size=(96, 96), icon="Sprites/UI/Menu/star", anchor=(0, 0),
               extra=[{"type": "SocialButton", "m_type": "OURGAME"}]),
        button("ButtonPrivacy", None, None, position=(400, 70), size=(96, 96), icon="Sprites/UI/Menu/shield", anchor=(0, 0)),
    ])], extra=[{"type": "CanvasGroup"}])


def settings():
    root = "Canvas/PanelSettings/Panel"
    return screen("PanelSettings", {"type": "PanelSettings", "m_privacy_url": PRIVACY}, [panel("Panel", (1180, 660), [
        label("TextTitle", "Settings", "Настройки", position=(0, 280), size=(900, 60), font_size=44, color=ACCENT),
        toggle("ToggleSound", root, "Sound", "Звуки", position=(-285, 200), width=520),
        toggle("ToggleMusic", root, "Music", "Музыка", position=(-285, 115), width=520),
        toggle("TogglePostProc", root, "Effects on screen", "Эффекты на экране", position=(-285, 30), width=520),
        toggle("ToggleLeftHanded", root, "Left-handed controls", "Управление для левши", position=(-285, -55), width=520),
        toggle("ToggleLargeText", root, "Larger text", "Крупный текст", position=(-285, -140), width=520),
        toggle("ToggleVibration", root, "Vibration", "Вибрация", position=(-285, -225), width=520),
        button("ButtonLanguage", "Language: English", None, position=(285, 200), size=(520, 80), icon="Sprites/UI/Menu/globe",
               font_size=26),
        button("ButtonMusicVolume", "Music volume 100%", None, position=(285, 115), size=(520, 80),
               icon="Sprites/UI/Icons/music_on", font_size=26),
        button("ButtonSoundVolume", "Effects volume 100%", None, position=(285, 30), size=(520, 80),
               icon="Sprites/UI/Icons/sound_on", font_size=26),
        button("ButtonCode", "Enter a code", "Ввести код", position=(285, -55), size=(520, 80), icon="Sprites/UI/Menu/key",
               font_size=26),
        button("ButtonGDPR", "Privacy", "Конфиденциальность", position=(285, -140), size=(520, 80),
               icon="Sprites/UI/Menu/shield", font_size=26),
        button("ButtonKeys", "Keys", "Клавиши", position=(155, -235), size=(260, 88), icon="Sprites/UI/Menu/keyboard",
               font_size=26),
        button("ButtonBack", "Back", "Назад", position=(425, -235), size=(260, 88), icon="Sprites/UI/Icons/back",
               default=True),
    ])])


# Three columns: player 1's driving and fire keys, the turret, player 2. Ids as the key table's.
KEY_ROWS = [
    [("MOVE_UP", "Forward", "Вперёд"), ("MOVE_DOWN", "Back", "Назад"), ("MOVE_LEFT", "Left", "Влево"),
     ("MOVE_RIGHT", "Right", "Вправо"), ("FIRE", "Fire", "Огонь"), ("AIM", "Tap-aim", "Прицел")],
    [("TURRET_UP", "Turret up", "Башня вверх"), ("TURRET_DOWN", "Turret down", "Башня вниз"),
     ("TURRET_LEFT", "Turret left", "Башня влево"), ("TURRET_RIGHT", "Turret right", "Башня вправо"),
     ("AUTO_AIM", "Auto-aim", "Автоприцел")],
    [("P2_UP", "P2 forward", "И2 вперёд"), ("P2_DOWN", "P2 back", "И2 назад"), ("P2_LEFT", "P2 left", "И2 влево"),
     ("P2_RIGHT", "P2 right", "И2 вправо"), ("P2_FIRE", "P2 fire", "И2 огонь"), ("P2_AIM", "P2 tap-aim", "И2 прицел")],
]


def key_row(key_id, en, ru, position):
    width = 360
    return obj("Key_" + key_id, [rt((width, 72)), {"type": "Image", "sprite": BUTTON},
                                 {"type": "Button", "transition": "SPRITE_SWAP", "pressed_sprite": BUTTON_PRESSED,
                                  "disabled_sprite": DISABLED},
                                 {"type": "ButtonSounds"}],
               [label("Label", en, ru, position=(-62, 4), size=(width - 150, 52), font_size=24, align="MIDDLE_LEFT"),
                obj("Box", [rt((120, 52)), {"type": "Image", "color": "#151c26", "raycast_target": False}],
                    [label("KeyName", "-", None, size=(110, 46), font_size=24, color=ACCENT)],
                    position=(width / 2 - 72, 0))],
               position=position)


def keys_panel():
    rows = []
    for column, entries in enumerate(KEY_ROWS):
        for row, (key_id, en, ru) in enumerate(entries):
            rows.append(key_row(key_id, en, ru, ((column - 1) * 385, 200 - row * 80)))
    return dialog("PanelKeys", {"type": "PanelKeys"}, "Keys", "Клавиши", (1180, 660), rows + [
        label("TextHint", "Choose a row, then press the new key. Escape keeps the old one.",
              "Выберите строку и нажмите новую клавишу. Escape оставит прежнюю.", position=(-200, -285),
              size=(640, 40), font_size=22, bold=False, effect="SHADOW"),
        button("ButtonReset", "Defaults", "По умолчанию", position=(250, -285), size=(240, 76), font_size=26),
        button("ButtonBack", "Back", "Назад", position=(480, -285), size=(180, 76), default=True, font_size=26),
    ])


def exit_panel():
    return dialog("PanelExit", {"type": "PanelExit"}, "Quit the game?", "Выйти из игры?", (640, 360), [
        button("ButtonBack", "No", "Нет", position=(-150, -80), size=(240, 96), default=True),
        button("ButtonOK", "Quit", "Выйти", position=(150, -80), size=(240, 96), icon="Sprites/UI/Menu/power"),
    ])


def player_mode():
    return screen("PanelSelectPlayerMode", {"type": "PanelSelectPlayerMode"}, [fade(), panel("Panel", (900, 460), [
        label("TextTitle", "How many players?", "Сколько игроков?", position=(0, 170), size=(820, 60), font_size=44, color=ACCENT),
        button("ButtonPlayer_1", "One player", "Один игрок", position=(-210, 30), size=(380, 130), sprite=GREEN,
               pressed=GREEN_PRESSED, default=True, icon="Sprites/UI/Menu/player_1", font_size=34),
        button("ButtonPlayer_2", "Two players", "Два игрока", position=(210, 30), size=(380, 130),
               icon="Sprites/UI/Menu/player_2", font_size=34),
        label("TextTwo", "Two players share the screen: left half and right half.",
              "Два игрока делят экран: левая и правая половины.", position=(0, -85), size=(820, 40), font_size=24,
              bold=False, effect="SHADOW"),
        button("ButtonExit", "Back", "Назад", position=(0, -170), size=(300, 88), icon="Sprites/UI/Icons/back"),
    ], position=(0, -2000))])


def world_page(world, first, title_en, title_ru):
    buttons = []
    for i in range(14):
        level = first + i
        col, row = i % 7, i // 7
        buttons.append(button(f"Level{level}", str(level), None, position=(-450 + col * 150, 70 - row * 170),
                              size=(124, 124), sprite="Sprites/UI/Menu/level_button", pressed="Sprites/UI/Menu/level_button",
                              disabled="Sprites/UI/Menu/level_button_locked",
                              font_size=44, default=(i == 0),
                              under=[image("Picture", f"Sprites/LevelPictures/level_{level}", size=(108, 108))],
                              children=[image("Lock", "Sprites/UI/Menu/lock", position=(0, 4), size=(56, 56))]))
    return obj(f"World{world}", [stretch(), {"type": "PanelWorld", "m_curr_world": world}], [
        image("Backdrop", f"Sprites/UI/Menu/world_{world}", size=(1180, 560), preserve=False, color=[1, 1, 1, 0.85]),
        label("TextTitle", title_en, title_ru, position=(0, 255), size=(900, 60), font_size=44, color=ACCENT),
        obj("PanelLevelButtons", [rt((1100, 400))], buttons, position=(0, -10)),
        button("ButtonExit", "Back", "Назад", position=(0, -275), size=(300, 88), icon="Sprites/UI/Icons/back"),
    ] + ([button("ButtonPrev", None, None, position=(-575, 0), size=(96, 120), icon="Sprites/UI/Menu/arrow_left")]
         if world > 1 else []) + ([button("ButtonNext", None, None, position=(575, 0), size=(96, 120),
                                           icon="Sprites/UI/Menu/arrow_right")] if world < 2 else []),
        position=(2000, 0), active=False)


def select_level():
    return obj("PanelSelectLevel", [stretch(), {"type": "PanelSelectLevel"}], [
        world_page(1, 1, "World 1: The Frontier", "Мир 1: Граница"),
        world_page(2, 15, "World 2: The Frozen North", "Мир 2: Ледяной север"),
    ])


def code_panel():
    return dialog("PanelCode", {"type": "PanelCode"}, "Enter a code", "Введите код", (700, 400), [
        obj("InputFieldCode", [rt((520, 88)), {"type": "Image", "color": "#151c26"},
                               {"type": "InputField", "character_limit": 24}],
            [obj("Text", [rt((480, 70)), {"type": "Text", "text": "", "font_size": 34, "alignment": "MIDDLE_LEFT",
                                          "color": INK}]),
             label("Placeholder", "code word", "кодовое слово", size=(480, 70), font_size=30, align="MIDDLE_LEFT",
                   color="#4a5d78", bold=False, effect="NONE")],
            position=(0, 20)),
        button("ButtonBack", "Back", "Назад", position=(-150, -120), size=(260, 88)),
        button("ButtonOK", "OK", "OK", position=(150, -120), size=(260, 88), sprite=GREEN, pressed=GREEN_PRESSED,
               default=True),
    ])


def go_dravo():
    return dialog("PanelGoVARERIVARAZE", {"type": "PanelGoDravoGames"}, "Our other game", "Наша другая игра", (760, 400), [
        label("Text", "Like Treadfire? Try our other game too.", "Нравится Treadfire? Попробуйте и другую нашу игру.",
              position=(0, 40), size=(680, 60), font_size=26, bold=False, effect="SHADOW"),
        button("ButtonBack", "Back", "Назад", position=(-170, -110), size=(280, 88)),
        button("ButtonGoToDRAVO", "To the store", "В магазин", position=(170, -110), size=(280, 88), sprite=GREEN,
               pressed=GREEN_PRESSED, icon="Sprites/UI/Menu/store", default=True),
    ], position=(-2000, 0))


def rate_us():
    return dialog("RateUs", {"type": "RateUs"}, "Enjoying the game?", "Нравится игра?", (760, 420), [
        label("Text", "A rating helps a small team a lot.", "Оценка очень помогает маленькой команде.", position=(0, 40),
              size=(680, 60), font_size=26, bold=False, effect="SHADOW"),
        button("ButtonAnotherTime", "Later", "Позже", position=(-170, -110), size=(280, 88)),
        button("ButtonRateUs", "Rate it", "Оценить", position=(170, -110), size=(280, 88), sprite=GREEN,
               pressed=GREEN_PRESSED, icon="Sprites/UI/Menu/star", default=True),
    ], position=(-2000, 0))


def gdpr():
    return dialog("PanelGDPR", {"type": "PanelGDPR", "m_privacy_url": PRIVACY}, "Your data", "Ваши данные", (860, 470), [
        label("Text", "May we use your play data to tailor what you see?",
              "Можно ли использовать данные об игре, чтобы подбирать содержимое для вас?", position=(0, 60),
              size=(780, 60), font_size=26, bold=False, effect="SHADOW"),
        button("ButtonDravoPrivacy", "Privacy policy", "Политика конфиденциальности", position=(0, -30), size=(460, 80),
               icon="Sprites/UI/Menu/shield", font_size=26),
        button("ButtonNo", "No", "Нет", position=(-170, -140), size=(280, 88)),
        button("ButtonYES", "Yes", "Да", position=(170, -140), size=(280, 88), sprite=GREEN, pressed=GREEN_PRESSED,
               default=True),
    ], position=(-2000, 0))


def menu_scene():
    return {
        "comment": "the game's hub: main menu, settings, player mode, world pages, code entry, chest, consent",
        "objects": backdrop() + [
            canvas([
                dim_layer(),
                main_menu(),
                button("ButtonExit", None, None, position=(70, -70), size=(96, 96), icon="Sprites/UI/Menu/power",
                       anchor=(0, 1)),
                settings(),
                player_mode(),
                select_level(),
                code_panel(),
                keys_panel(),
                exit_panel(),
                go_dravo(),
                gdpr(),
                rate_us(),
                image_fade(),
            ]),
            obj("Menu", [{"type": "menu"}, {"type": "GDPRManager"}, {"type": "AnalyticsStarter"}]),
        ],
    }


# ------------------------------------------------------------------------------------ tank shop

STATS = [("HP", "Health", "Прочность", 6), ("Arm", "Armour", "Броня", 6), ("Speed", "Speed", "Скорость", 4),
         ("Power", "Power", "Мощь", 4), ("Reload", "Reload", "Перезарядка", 4)]


def step_bar(name, steps, position, pitch=46):
    cells = [obj(f"Step{i}", [rt((pitch - 6, 32)), {"type": "Image", "sprite": "Sprites/UI/Menu/step_off", "raycast_target": False}],
                 position=(-(steps - 1) * pitch / 2 + i * pitch, 0)) for i in range(steps)]
    return obj(name, [rt((steps * pitch, 36)), {"type": "ProgressBarStateTank", "m_sprite_enabled": "Sprites/UI/Menu/step_on",
                                                "m_sprite_disable": "Sprites/UI/Menu/step_off"}], cells, position=position)


def shop_panel():
    rows = []
    stat_labels = []
    for i, (key, en, ru, steps) in enumerate(STATS):
        y = 175 - i * 82
        rows.append(label(f"Label{key}", en, ru, position=(10, y), size=(200, 44), font_size=26, align="MIDDLE_LEFT",
                          anchor=(0.5, 0.5)))
        stat_labels.append(label(f"Text{key}", "0", None, position=(145, y), size=(90, 44), font_size=28, align="MIDDLE_RIGHT",
                                 color=ACCENT))
        rows.append(step_bar(f"PanelProgressBar{key}", steps, (325, y), pitch=41))
        # The price of the next step is written on the button ("+60"), "max" once capped.
        rows.append(button(f"ButtonAdd{key}", "+0", None, position=(525, y), size=(140, 72), sprite=GREEN,
                           pressed=GREEN_PRESSED, font_size=28, text_name="TextPrice"))
    # The stat block holds the five value labels (PanelText finds them by name).
    stat_block = obj("PanelText", [rt((1280, 500)), {"type": "PanelText"}], stat_labels, position=(0, 0))
    return screen("PanelShop", {"type": "PanelShop"}, [obj("Panel", [stretch()], [
        obj("AvatarBack", [rt((400, 420)), {"type": "Image", "sprite": PANEL, "raycast_target": False}], position=(-370, 20)),
        image("ImageAvatar", "Sprites/TankShop/tank_1", position=(-370, 50), size=(300, 300)),
        label("TextTankName", "Cub", None, position=(-370, -125), size=(360, 56), font_size=40, color=ACCENT),
        button("ButtonPrev", None, None, position=(-525, 50), size=(72, 110), icon="Sprites/UI/Menu/arrow_left"),
        button("ButtonNext", None, None, position=(-215, 50), size=(72, 110), icon="Sprites/UI/Menu/arrow_right"),
        button("ButtonBuyOrSelected", "Select", None, position=(-370, -235), size=(340, 88), font_size=34),
        obj("Cost", [rt((300, 50))], [image("CoinIcon", "Sprites/UI/Menu/coin", position=(-60, 0), size=(44, 44)),
                                      label("TextCost", "0", None, position=(40, 0), size=(160, 50), font_size=34,
                                            align="MIDDLE_LEFT", color=ACCENT)], position=(-370, -172)),
        obj("StatsBack", [rt((700, 440)), {"type": "Image", "sprite": PANEL, "raycast_target": False}], position=(240, 20)),
    ] + rows + [stat_block,
        image("CoinIcon", "Sprites/UI/Menu/coin", position=(-560, 300), size=(56, 56)),
        label("TextMoney", "0", None, position=(-400, 300), size=(260, 56), font_size=38, align="MIDDLE_LEFT", color=ACCENT),
        button("ButtonAddMoney", None, None, position=(-220, 300), size=(72, 72), icon="Sprites/UI/Menu/plus"),
        button("ButtonToMenu", "Menu", "Меню", position=(150, -285), size=(260, 88), icon="Sprites/UI/Icons/back"),
        button("ButtonPlay", "Battle!", "В бой!", position=(440, -285), size=(300, 100), sprite=GREEN, pressed=GREEN_PRESSED,
               default=True, font_size=40),
    ], position=(2000, 0))])


def buy_dialog():
    return dialog("PanelBuyDialog", {"type": "PanelBuyDialog"}, "Buy it?", "Купить?", (640, 380), [
        image("CoinIcon", "Sprites/UI/Menu/coin", position=(-60, 10), size=(60, 60)),
        label("TextPrompt", "Price:", "Цена:", position=(-200, 10), size=(200, 50), font_size=30, align="MIDDLE_RIGHT"),
        label("TextPriceValue", "0", None, position=(60, 10), size=(160, 50), font_size=30, align="MIDDLE_LEFT",
              color=ACCENT),
        button("ButtonBack", "Back", "Назад", position=(-150, -110), size=(240, 88)),
        button("ButtonBuy", "0", None, position=(150, -110), size=(240, 88), sprite=GREEN, pressed=GREEN_PRESSED,
               default=True, icon="Sprites/UI/Menu/coin"),
    ])


def add_money():
    return dialog("PanelAddMoney", {"type": "PanelAddMoney"}, "More money", "Больше денег", (640, 380), [
        label("TextMoney", "+250", None, position=(0, 20), size=(400, 60), font_size=48, color=ACCENT),
        label("TextNote", "Not available yet.", "Пока недоступно.", position=(0, -35), size=(560, 40), font_size=24,
              bold=False, effect="SHADOW"),
        button("ButtonBack", "Back", "Назад", position=(-150, -120), size=(240, 88), default=True),
        button("ButtonRewardedVideo", "Get", "Получить", position=(150, -120), size=(240, 88), sprite=GREEN,
               pressed=GREEN_PRESSED),
    ])


def player_two():
    return screen("PanelSelectPlayerTwo", {"type": "PanelSelectLevelTwo"}, [obj("Panel", [stretch()], [
        label("TextTitle", "Player 2: choose a tank", "Игрок 2: выберите танк", position=(0, 290), size=(900, 60),
              font_size=42, color=ACCENT),
        obj("AvatarBack", [rt((420, 420)), {"type": "Image", "sprite": PANEL, "raycast_target": False}], position=(0, 30)),
        image("ImageAvatar", "Sprites/TankShop/tank_1", position=(0, 60), size=(340, 340)),
        label("TextTankName", "Cub", None, position=(0, -140), size=(400, 56), font_size=40, color=ACCENT),
        button("ButtonPrev", None, None, position=(-300, 40), size=(88, 120), icon="Sprites/UI/Menu/arrow_left"),
        button("ButtonNext", None, None, position=(300, 40), size=(88, 120), icon="Sprites/UI/Menu/arrow_right"),
        button("ButtonSelected", "Select", None, position=(0, -225), size=(340, 88), font_size=34),
        button("ButtonBack", "Back", "Назад", position=(-400, -285), size=(260, 88), icon="Sprites/UI/Icons/back"),
        button("ButtonPlay", "Battle!", "В бой!", position=(420, -285), size=(300, 100), sprite=GREEN, pressed=GREEN_PRESSED,
               default=True, font_size=40),
    ], position=(2000, 0))])


def shop_scene():
    return {
        "comment": "the tank shop before every level: browse, unlock, choose and upgrade tanks, then battle",
        "objects": backdrop() + [
            canvas([dim_layer(), shop_panel(), player_two(), buy_dialog(), add_money(), image_fade()]),
            obj("Shop", [{"type": "Shop"}]),
        ],
    }


# ------------------------------------------------------------------------------- two-tank screen

def upgrade_scene():
    rows = []
    for i, (key, bar, en, ru, steps) in enumerate([("HP", "Panel5StepsHP", "Health", "Прочность", 5),
                                                    ("Arm", "Panel5StepsArm", "Armour", "Броня", 5),
                                                    ("Speed", "Panel2StepsSpeed", "Speed", "Скорость", 2),
                                                    ("Reload", "Panel2StepsReload", "Reload", "Перезарядка", 2)]):
        y = 170 - i * 85
        rows.append(label(f"Label{key}", en, ru, position=(40, y), size=(220, 44), font_size=26, align="MIDDLE_LEFT"))
        rows.append(step_bar(bar, steps, (320, y)))
        rows.append(button(f"ButtonAdd{key}", None, None, position=(520, y), size=(80, 72), icon="Sprites/UI/Menu/plus",
                           sprite=GREEN, pressed=GREEN_PRESSED))
    weapons = []
    for i in range(3):
        sprite = ["Sprites/TankShop/Bullet_1_avatar", "Sprites/TankShop/weapon_plus", "Sprites/TankShop/weapon_plus_disabled"][i]
        comps = [rt((110, 110)), {"type": "Image", "sprite": sprite}, {"type": "WeaponBorder"}, {"type": "Button"},
                 {"type": "ButtonSounds"}]
        weapons.append(obj(f"ImWeapon{i + 1}", comps,
                           [obj("imageBorder", [rt((130, 130)), {"type": "Image", "sprite": "Sprites/UI/Menu/focus_frame",
                                                                 "raycast_target": False}])],
                           position=(100 + i * 150, -195)))
    menu_panel = obj("PanelMenu", [stretch()], [
        obj("AvatarBack", [rt((400, 420)), {"type": "Image", "sprite": PANEL, "raycast_target": False}], position=(-370, 20)),
        image("ImageTank", "Sprites/TankShop/Tank_1_avatar", position=(-370, 50), size=(300, 300)),
        label("TextTankName", "Zaru1990", None, position=(-370, -150), size=(360, 56), font_size=40, color=ACCENT),
        button("ButtonPrev", None, None, position=(-525, 50), size=(72, 110), icon="Sprites/UI/Menu/arrow_left"),
        button("ButtonNext", None, None, position=(-215, 50), size=(72, 110), icon="Sprites/UI/Menu/arrow_right"),
        button("ButtonBuyOrSelected", "Select", None, position=(-370, -235), size=(340, 88), font_size=34),
        obj("StatsBack", [rt((640, 540)), {"type": "Image", "sprite": PANEL, "raycast_target": False}], position=(250, -10)),
        label("TextWeapons", "Weapons", "Оружие", position=(260, -115), size=(400, 40), font_size=26),
    ] + rows + weapons + [
        image("CoinIcon", "Sprites/UI/Menu/coin", position=(-560, 300), size=(56, 56)),
        label("TextGold", "0", None, position=(-400, 300), size=(260, 56), font_size=38, align="MIDDLE_LEFT", color=ACCENT),
        button("ButtonExit", "Menu", "Меню", position=(430, 300), size=(260, 88), icon="Sprites/UI/Icons/back"),
    ])
    panel_buy = obj("PanelBuy", [stretch(), {"type": "DialogBuy"}], [
        fade(),
        panel("Panel", (600, 340), [
            label("TextTitle", "Buy it?", "Купить?", position=(0, 110), size=(540, 56), font_size=36, color=ACCENT),
        ], position=(0, 0)),
        button("ButtonCancel", "Back", "Назад", position=(-140, -70), size=(240, 88)),
        button("ButtonOk", None, None, position=(140, -70), size=(240, 88), sprite=GREEN, pressed=GREEN_PRESSED,
               default=True, children=[label("TextPrice", "0", None, position=(0, 4), size=(200, 60), font_size=32)]),
    ], active=False)
    return {
        "comment": "the two-tank upgrade screen with its own prices and keys (reached with --scene tank_upgrade)",
        "objects": backdrop() + [
            canvas([dim_layer(), obj("TankShop", [stretch(), {"type": "TankShop"}], [menu_panel, panel_buy])]),
        ],
    }


def write(name, scene):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write("\n")


write("menu", menu_scene())
write("tank_shop", shop_scene())
write("tank_upgrade", upgrade_scene())
