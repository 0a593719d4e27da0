"""Building blocks for the interface scenes: the same buttons, labels, panels and toggles on
every screen, laid out for a landscape phone on the 1280 x 720 reference canvas (touch targets
at least 88 units tall, nothing closer than 40 units to the screen's edges)."""

BUTTON = "Sprites/UI/button_normal"
BUTTON_PRESSED = "Sprites/UI/button_pressed"
GREEN = "Sprites/UI/Menu/button_green"
GREEN_PRESSED = "Sprites/UI/Menu/button_green_pressed"
DISABLED = "Sprites/UI/Menu/button_disabled"
PANEL = "Sprites/UI/panel"
BOLD = "Fonts/DejaVuSans-Bold"
INK = "#f5eedd"
ACCENT = "#f2b33d"


def rt(size, anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    c = {"type": "RectTransform", "anchor_min": list(anchor), "anchor_max": list(anchor_max or anchor), "size": list(size)}
    if pivot:
        c["pivot"] = list(pivot)
    return c


def stretch():
    return rt((0, 0), (0, 0), (1, 1))


def obj(name, components=None, children=None, position=None, active=None):
    o = {"name": name}
    if position is not None:
        o["position"] = list(position)
    if active is not None:
        o["active"] = active
    o["components"] = components or []
    if children:
        o["children"] = children
    return o


def label(name, en, ru=None, position=(0, 0), size=(400, 50), font_size=30, align="MIDDLE_CENTER", color=INK,
          anchor=(0.5, 0.5), bold=True, effect="OUTLINE", fit=True):
    t = {"type": "Text", "text": en, "font_size": font_size, "alignment": align, "color": color, "effect": effect}
    if bold:
        t["font"] = BOLD
    if fit:
        # Russian runs longer: the label shrinks to fit instead of clipping.
        t.update({"best_fit": True, "min_size": max(12, font_size // 2), "max_size": font_size, "wrap": False})
    comps = [rt(size, anchor), t]
    if ru is not None:
        comps.append({"type": "TextTransfer", "m_ru_string": ru})
    return obj(name, comps, position=position)


def image(name, sprite, position=(0, 0), size=(64, 64), color=None, anchor=(0.5, 0.5), raycast=False, preserve=True):
    img = {"type": "Image", "sprite": sprite, "preserve_aspect": preserve, "raycast_target": raycast}
    if color:
        img["color"] = color
    return obj(name, [rt(size, anchor), img], position=position)


def button(name, en=None, ru=None, position=(0, 0), size=(300, 88), sprite=BUTTON, pressed=BUTTON_PRESSED, disabled=DISABLED,
           default=False, icon=None, anchor=(0.5, 0.5), font_size=30, text_name="Text", extra=None, children=None,
           under=None):
    comps = [rt(size, anchor), {"type": "Image", "sprite": sprite},
             {"type": "Button", "transition": "SPRITE_SWAP", "pressed_sprite": pressed, "disabled_sprite": disabled,
              "is_default": default},
             {"type": "ButtonSounds"}]
    comps += extra or []
    kids = list(under or [])  # drawn below the icon and the label
    text_x = 0
    if icon:
        if en is None:
            kids.append(image("Icon", icon, size=(size[1] * 0.62, size[1] * 0.62)))
        else:
            kids.append(image("Icon", icon, position=(-size[0] / 2 + size[1] / 2, 4), size=(size[1] * 0.55, size[1] * 0.55)))
            text_x = size[1] * 0.3
    if en is not None:
        kids.append(label(text_name, en, ru, position=(text_x, 4), size=(size[0] - 30 - (size[1] * 0.6 if icon else 0), size[1] - 24),
                          font_size=font_size))
    kids += children or []
    return obj(name, comps, kids, position=position)


def toggle(name, root_path, en, ru, position=(0, 0), width=460):
    """A switch row: the label on the left, a box with a tick on the right."""
    path = root_path + "/" + name
    return obj(name, [rt((width, 80)), {"type": "Image", "sprite": BUTTON, "color": [0.75, 0.8, 0.9, 1]},
                      {"type": "Toggle", "is_on": True, "check_graphic": "/" + path + "/Box/Check",
                       "off_graphic": "/" + path + "/Box/Off"},
                      {"type": "ButtonSounds"}],
               [label("Label", en, ru, position=(-50, 4), size=(width - 140, 56), font_size=28, align="MIDDLE_LEFT"),
                obj("Box", [rt((60, 60)), {"type": "Image", "color": "#151c26"}],
                    [obj("Check", [rt((44, 44)), {"type": "Image", "color": "#6cc04a", "raycast_target": False}]),
                     obj("Off", [rt((44, 12)), {"type": "Image", "color": "#4a5d78", "raycast_target": False}])],
                    position=(width / 2 - 50, 0))],
               position=position)


def fade():
    return obj("Fade", [stretch(), {"type": "Image", "color": [0, 0, 0, 0.8]}])


def panel(name, size, children, position=(2000, 0), sprite=PANEL):
    return obj(name, [rt(size), {"type": "Image", "sprite": sprite}], children, position=position)


def screen(name, component, children, extra=None):
    comps = [stretch(), component] + (extra or [])
    return obj(name, comps, children)


def image_fade():
    return obj("ImageFade", [stretch(), {"type": "Image", "color": [0, 0, 0, 1]}, {"type": "FadeImage", "m_time_fade": 0.5}])


def canvas(children, sort_order=10):
    return obj("Canvas", [{"type": "Canvas", "reference_resolution": [1280, 720], "match": 0.5, "sort_order": sort_order},
                          {"type": "TextScale"}], children)


def dialog(name, component, title_en, title_ru, size, body, position=(0, -2000)):
    """A dimmed dialog: the darkening "Fade" and the sliding "Panel" with its title."""
    return screen(name, component, [fade(), panel("Panel", size, [
        label("TextTitle", title_en, title_ru, position=(0, size[1] / 2 - 50), size=(size[0] - 60, 56), font_size=36,
              color=ACCENT)] + body, position=position)])
